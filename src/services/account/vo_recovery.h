#pragma once

#include <functional>

#include "engine/core/event.h"
#include "framework/singleton.h"

namespace patience {

/// Refills a stock of lives over time, and schedules a notification for when it will be full. It
/// stores nothing: its owner provides the stored count and stamp before its first frame, and stores
/// the changes that it announces. Stamps are unix seconds.
class VoRecovery : public Published<VoRecovery> {
 public:
  int Times() const { return times; }
  /// Not below 0. Spending from a full stock restarts the clock.
  void SetTimes(int value);
  /// When the next life arrives.
  double TimeStamp() const { return timeStamp; }
  /// Not later than one period from now. Adds the lives that are due by then.
  void SetTimeStamp(double value);
  /// When the stock will be full; 0 when it is.
  double FullTimeStamp() const;
  bool IsFull() const { return times >= maxTimes; }
  /// The seconds to the next life, within a period.
  int GetCountDown() const;

  void PlusOne();
  void MinusOne() { SetTimes(times - 1); }
  void SetFull() { SetTimes(maxTimes); }
  void StartCountDown();
  void StopCountDown();

  int maxTimes = 10;
  int recorveySecs = 300;
  std::function<int()> timesDelegate;
  std::function<double()> nextTimeStampDelegate;
  std::function<double()> nowTimeStampDelegate;  // by default the device's clock
  Event<int> eventTimesChanged;
  Event<double> eventNextTimeStampChanged;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  double Now() const;
  /// The whole periods since the stamp, and the one that it ended.
  int LivesDue() const;
  void UpdateTimes();
  void MoveToNextStamp();
  void ScheduleNotification() const;

  int times = 0;
  double timeStamp = 0;
  bool bCountdown = false;
  float duration = 0;  // seconds towards the next check
};

}  // namespace patience
