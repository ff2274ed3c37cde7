#pragma once

#include <array>

#include "engine/io/calendar.h"
#include "tasks/basic_task.h"

namespace patience {

/// Reminds the player a few minutes after leaving. A player who comes back soon after a reminder is
/// left in peace the next time.
class TaskIdlePush final : public BasicTaskCreator<TaskIdlePush> {
 public:
  static constexpr int pushId = 11200;
  static constexpr int obsoletePushId = 11002;
  static constexpr std::array kPushStrs{"IdlePush1", "IdlePush2", "IdlePush3", "IdlePush4",
                                        "IdlePush5"};

  TaskIdlePush() : BasicTaskCreator(Halvo::eTaskID::TaskIdlePush, "IdlePush") {}

  void OnStart() override;
  void OnEnterForeground() override;
  void OnEnterBackground() override;
  void OnApplicationQuit() override { UpdatePush(); }
  void OnRefreshPush() override;
  void OnVersionUpgrade(const std::string& oldVersion) override;

  /// Moves a time of the night to 08:00 of the coming morning.
  static DateTime ConvertToSafeDateTime(const DateTime& time);

 private:
  void UpdatePush();
  void CancelPush();
  void CheckRetain();
  std::string GetPushStr();

  /// Departures counted towards the next reminder.
  int pauseTimes() const { return GetSettingInt("PauseTimes", 1); }
  void set_pauseTimes(int value) { SetSettingInt("PauseTimes", value); }
  /// The last counted departure, in unix seconds.
  int m_timestampPause() const { return GetSettingInt("PauseTimeStamp", 0); }
  void set_m_timestampPause(int value) { SetSettingInt("PauseTimeStamp", value); }
  /// The pending reminder's time; 0 for none.
  int m_pushAppearTime() const { return GetSettingInt("PushAppearTime", 0); }
  void set_m_pushAppearTime(int value) { SetSettingInt("PushAppearTime", value); }
  int pushIndex() const { return GetSettingInt("PushStrIndex", 0); }
  void set_pushIndex(int value) { SetSettingInt("PushStrIndex", value); }
};

}  // namespace patience
