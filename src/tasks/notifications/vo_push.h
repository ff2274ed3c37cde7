#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "services/analytics/ts_sta.h"

namespace patience {

/// The player's notification switches, and the records from which analytics learns which
/// notification brought the player back. Times are unix seconds.
class VoPush final : public Halvo::TMonoSingleton<VoPush> {
 public:
  /// The ids of the tasks' notifications lie above this.
  static constexpr int kPushNotificationBaseId = 11000;
  static constexpr std::string_view kAwakenStatus = "VoPush_AwakenStatus";
  static constexpr std::string_view kAwakenPushTime = "VoPush_AwakenTime";

  /// The master switch.
  bool basePushIsOpen() const;
  void set_basePushIsOpen(bool value);
  /// The sign-in and daily-task reminders.
  bool rewardPushIsOpen() const;
  void set_rewardPushIsOpen(bool value);
  /// All other reminders.
  bool commonPushIsOpen() const;
  void set_commonPushIsOpen(bool value);
  /// The operating system's switch, which the host does not reveal.
  bool isSystemPushOpen() const { return true; }
  void set_isSystemPushOpen(bool /*value*/) {}
  bool GetSystemPushIsOpen() const { return isSystemPushOpen(); }
  void OnQueryNoticeSetting(bool /*open*/) {}

  bool GetSettingBool(std::string_view key, bool defaultValue) const;
  void SetSettingBool(std::string_view key, bool value, bool backup = false);

  /// Lets the tasks schedule or cancel their notifications as the switches now stand.
  void RefreshNotification();
  void DoNotificationAuthorization();

  void SetAwakenPushTime(int pushId, double pushTimeUnix);
  void CancelAwakenPush(int pushId);
  /// Whether the notification has fired since it was scheduled; true once, and then reported. A
  /// `nowUnix` below 1 stands for the present.
  bool CheckRetain(int pushId, TsSta::NoticeType type, double nowUnix);
  /// Whether a return at `nowstamp` counts as the answer to a notification at `timestamp`.
  static bool IsRetain(double nowstamp, double timestamp);

  /// Fills in the game's name for "#BundleName#".
  static std::string FormatPushStr(std::string oldStr);
};

}  // namespace patience
