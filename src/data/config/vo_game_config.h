#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/ad_tables.h"
#include "data/config/vo_app_config.h"
#include "framework/singleton.h"

namespace patience {

/// Every tunable value of the game: the host's remote value, read anew at each call, or a built-in
/// default, which also stands in for a malformed text. Only the ad policy needs the instance.
class VoGameConfig : public Published<VoGameConfig> {
 public:
  using AdCoolDownPolicy = AdTables::AdCoolDownPolicy;
  using AdFillPolicyCell = AdTables::AdFillPolicyCell;
  using AdFillPolicy = AdTables::AdFillPolicy;
  /// In the order of the text.
  using ABWeights = std::vector<std::pair<std::string, int>>;

  /// The preference that holds the player's A/B group.
  static constexpr std::string_view kABVersionKey = "ab_version";

  // The A/B group.
  /// Draws the group on the first start and remaps it on later ones; stores and answers it.
  static std::string DrawABVersion();
  static ABWeights GetABVersionOriginal();
  /// Old group to new group.
  static std::optional<std::map<std::string, std::string>> GetABVersionChange();
  /// Whether the newer game flow is in force. This and the next ones ask the started analytics.
  static bool VersionIsNew();
  static bool ABVersionIsOn();
  static bool ABVersionIs2ndOn();
  static bool ABVersionIs3rdOn();
  static bool ABVersionIs4thOn();
  static bool ABVersionIs5thOn();

  // Solitaire deals.
  /// Rows of five: a bound on the wins (0: none) and four percentages.
  static std::vector<int> GetGameDifficulty();
  static std::optional<std::vector<int>> GetWinDealIntervals();
  /// Fractions; one more than there are intervals.
  static std::optional<std::vector<float>> GetWinDealProbs();

  // The rating prompt. Chances are in percent.
  static bool GetISAuditedVersion() { return Int("07_ISAuditedVersion", 0) == 1; }
  static bool GetAutoShowRate();
  static int GetRateInStoreProb();
  static int GetRate5StarInStoreProb();

  // Crash reports (the reporter reads its own keys).
  static bool IsCrashReportOn() { return Bool("CrashReportOn", true); }
  static int GetCrashReportLines() { return Int("CrashLines", 4); }
  static int GetCrashReportId() { return Int("CrashReportId", 1000); }
  static std::string GetCrashIgnores() { return String("CrashIgnores", ""); }

  // Versions and updates.
  static std::string GetCurrentVersion() { return String("01_CurrentVersion", "1.0.0"); }
  static std::string GetForceUpdateMinVersion() {
    return String("01_ForceUpdateMinVersion", "1.0.0");
  }
  static int GetUpdateBonusThisVersion() { return Int("46_UpdateBonusThisVersion", 150); }
  static int GetUpdateBonusNextVersion() { return Int("46_UpdateBonusNextVersion", 150); }

  // Ads. Times are in seconds, and a level is a count of wins.
  static float GetPauseSplashTime() { return Float("dt_resumeSplash", 1); }
  static float GetPauseFullScreenTime() { return Float("dt_resumenative", 60); }
  static int GetOneDayMaxVideoCount() { return Int("st_onedaymaxvideo", 9999); }
  static bool GetShowWinBBADAfterFull() { return Bool("ShowWinBBADAfterFull", true); }
  static int GetGameOperationsIntervalTime() { return Int("GameOperationsIntervalTime", 120); }
  static int GetGameOperationsCount() { return Int("GameOperationsCount", 1); }
  static int GetGameOperationsLevel() { return Int("GameOperationsLevel", 1); }
  static int GetFullAltVideoSleepTime() { return Int("FullAltVideoSleepTime", 120); }
  static int GetMoreGameEntranceLevelLimit() { return Int("MoreGameEntranceLevelLimit", 1); }
  static int GetMoreGameStartCacheLevelLimit() { return Int("MoreGameStartCacheLevelLimit", 5); }
  static int GetBannerStartCacheLevelLimit() { return Int("BannerStartCacheLevelLimit", 5); }
  static int GetShowMoreGameDayLimit() { return Int("ShowMoreGameDayLimit", -1); }

  // Offers.
  static int GetOneDayMaxLuckySpinCount() { return Int("st_onedaymaxluckyspin", 3); }
  static int GetFlyBoxFirstAppearDelay() { return Int("flyBoxFirstAppearDelay", 20); }
  static int GetFlyBoxAppearInterval() { return Int("flyBoxAppearInterval", 9999); }
  static int GetResultBoxAppearInterval() { return Int("resultBoxAppearInterval", 3); }
  static bool GetResultBoxIsClickDoneMode() { return Bool("ResultBoxIsClickDoneMode", true); }
  static int GetHomeSpinButtonAppearInterval() { return Int("homeSpinButtonAppearInterval", 1); }
  static int GetGameSpinButtonAppearInterval() { return Int("gameSpinButtonAppearInterval", 1); }
  static int GetSpinButtonTimeToLive() { return Int("SpinButtonTimeToLive", 20); }
  static int GetSpinButtonRecurrenceInterval() { return Int("SpinButtonRecurrenceInterval", 600); }
  static int GetFlipCardButtonRecurrenceInterval() {
    return Int("FlipCardButtonRecurrenceInterval", 60);
  }
  static int GetOneDayMaxFlipCardCount() { return Int("OneDayMaxFlipCardCount", 3); }

  // Switches.
  static bool GetIsGuideSolitaire() { return Bool("IsGuideSolitaire", false); }
  static bool GetShareIsOpen() { return Bool("ShareIsOpen", true); }
  static bool GetShareHasReward() { return Bool("ShareHasReawrd", true); }
  static bool GetNotificationSettingIsOpen() { return Bool("NotificationSettingIsOpen", false); }

  // The policy of an ad position (vo_game_config_ads.cpp). One that lacks a token, switch, open
  // level or delay in the tables is off.
  bool GetAdSwitchConfig(int nAdId);
  int GetAdOpenLevelConfig(int nAdId);
  float GetAdDelay(int nAdId);
  int GetAdRequireNums(int nAdId);
  AdCoolDownPolicy GetAdCoolDownPolicy(int nAdId);
  /// A policy has one cell more than intervals; that of a video or a big banner names only types
  /// that have a placement.
  std::optional<AdFillPolicy> GetAdFillPolicy(int nAdId);
  /// A set of ad networks; -1 for no filter.
  std::int64_t GetAdPlatformFilter(int nAdId);
  std::optional<AdFillPolicy> ParseStrToAdFillPolicy(std::string_view policyStr);
  static std::string GetFillPolicyS3Key(std::string_view adShortType, std::string_view adName,
                                        std::string_view countryCode);
  /// A JSON text.
  static std::optional<std::string> GetNativeThemeById(int themeId);

 private:
  static constexpr auto Bool = VoAppConfig_Android::GetGameFunctionSettingBool;
  static constexpr auto Int = VoAppConfig::GetGameFunctionSettingInt;
  static constexpr auto Float = VoAppConfig_Android::GetGameFunctionSettingFloat;
  static constexpr auto String = VoAppConfig_Android::GetGameFunctionSettingString;

  void OnCreate() override;
  static void ReadDefaultGuideConfig();

  const AdTables& Tables();
  /// The position's remote key with that prefix; nothing without a token.
  std::optional<std::string> AdKey(std::string_view prefix, int nAdId);
  std::string FillPolicyName(const AdTables::AdToken& token);

  AdTables m_adTables;
};

}  // namespace patience
