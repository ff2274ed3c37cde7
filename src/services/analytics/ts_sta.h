#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run_static.h"

namespace patience {

/// The host's main analytics service, call for call.
struct TsSta_Android {
  enum class AdType {
    Banner,
    Hbanner,
    Interstitial,
    Rewardedvideo,
    Native,
    Spread,
    Bbanner,
    Splash
  };
  /// Which local notification woke the player.
  enum class NoticeType {
    DailyChallenge = 1,
    Wakeup,
    DailyReward,
    DailyTask,
    NextDayNoon,
    NormalNight,
    SaturdayNoon,
  };

  static void Start(std::string_view appId, std::string_view deviceId, std::string_view abtest,
                    std::string_view version, std::string_view extra);
  static void Start(std::string_view appId);
  /// The days on which the app was opened: in all, and in a row.
  static int GetAppOpenDays();
  static int GetAppOpenDaysCont();
  static void ClientPushAwoke(NoticeType type, double time, double awakeTime);
  /// Names an ad request; the host's messages about that ad carry it.
  static std::string GetToken(int adId, int levelId);
  static void OnAdPresent(std::string_view token, AdType adType, bool shown);
  static void OnPlayLevel(int levelId, std::string_view extra);
  static void OnLevelEnd(int levelId, bool passed, int moves, std::string_view extra);
  static void OnEvent(int eventId, int levelId, std::string_view extra);
  static void OnUserData(std::string_view json);
  static void LogTestData(std::string_view json);
};

/// The analytics facade. It keeps the player's A/B group, such as "1.2.8.1", from which the
/// configuration chooses the game flow.
struct TsSta : TsSta_Android {
  /// The game's id with the analytics service.
  static constexpr std::string_view kAppId = "varnelbrisquet2";
  /// The level of an event that belongs to none.
  static constexpr int kNoLevel = -1;

  static inline RunStatic<std::string> sAppId, sAppVersion, sABVersion;
  static inline RunStatic<std::vector<std::string>> sABVersionParts;

  static void Start(std::string_view appId, std::string_view deviceId, std::string_view abtest,
                    std::string_view version, std::string_view extra);
  static void Start(std::string_view appId);
  static bool IsStarted() { return !sAppId->empty(); }
  static std::string GetAppId() { return *sAppId; }
  static std::string GetABVersion() { return *sABVersion; }
  /// Whether the group's part `index` is "1".
  static bool IsABVersionOn(int index);
  /// The group's first three parts; "" when it has fewer.
  static std::string GetAppVersionOfABVersion();
};

}  // namespace patience
