/*
 * Refills lives by comparing the clock with the stamp of the next life. While the countdown runs,
 * a check about once a second adds the lives that are due and moves the stamp on by whole periods,
 * so time spent away from the game counts as well. `SetTimes` and `SetTimeStamp` call into each
 * other; an unchanged value raises no event, which keeps listeners that write back from looping.
 */
#include "services/account/vo_recovery.h"

#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "shell/utils.h"

namespace patience {
namespace {

constexpr int kNotificationId = 1000;
constexpr float kCheckInterval = 1;

}  // namespace

void VoRecovery::SetTimes(int value) {
  value = std::max(value, 0);
  if (value != times) {
    // The clock must restart before the count changes, because `SetTimeStamp` adds no life while
    // the stock is full. Going from 10 to 9 at time 1000 sets the stamp to 1000, and
    // `StartCountDown` then moves it to 1300.
    if (IsFull()) SetTimeStamp(Now());
    times = value;
    eventTimesChanged.Raise(value);
  }
  // A listener may have set another count meanwhile.
  if (IsFull()) {
    StopCountDown();
  } else {
    StartCountDown();
  }
}

void VoRecovery::SetTimeStamp(double value) {
  value = std::min(value, Now() + recorveySecs);
  if (value == timeStamp) return;
  timeStamp = value;
  UpdateTimes();
  eventNextTimeStampChanged.Raise(timeStamp);
}

double VoRecovery::FullTimeStamp() const {
  // The stamp itself brings one life, hence the -1: with 7 of 10 lives and a stamp of 1300, the
  // stock is full at 1300 + 2 * 300 = 1900.
  return IsFull() ? 0 : timeStamp + static_cast<double>(recorveySecs) * (maxTimes - times - 1);
}

int VoRecovery::GetCountDown() const {
  const double remaining = timeStamp - Now();
  return IsFull() || remaining <= 0 ? 0 : TruncateToInt(remaining) % recorveySecs;
}

void VoRecovery::PlusOne() { SetTimes(SaturatingAdd(times, 1)); }

void VoRecovery::StartCountDown() {
  if (std::exchange(bCountdown, true)) return;
  duration = 0;
  MoveToNextStamp();
}

void VoRecovery::StopCountDown() {
  bCountdown = false;
  duration = 0;
}

void VoRecovery::OnFirstFrame() {
  if (!timesDelegate || !nextTimeStampDelegate) return;
  times = std::max(timesDelegate(), 0);
  SetTimeStamp(std::max(nextTimeStampDelegate(), 0.0));
  // A stored stamp of 0 equals the field's initial value, so the call above returned early; the
  // clock starts from now instead.
  if (timeStamp < 1) SetTimeStamp(Now());
  UpdateTimes();
  if (!IsFull()) StartCountDown();
  WnJni::CancelNotification(kNotificationId);
}

void VoRecovery::OnFrame() {
  if (!bCountdown) return;
  duration += Time::Delta();
  if (duration < kCheckInterval) return;
  duration -= kCheckInterval;
  UpdateTimes();
}

void VoRecovery::OnPause(bool paused) {
  if (paused) {
    ScheduleNotification();
  } else {
    WnJni::CancelNotification(kNotificationId);
  }
}

void VoRecovery::OnQuit() {
  // Cancelling comes first, since scheduling may return without setting a new notification.
  WnJni::CancelNotification(kNotificationId);
  ScheduleNotification();
}

double VoRecovery::Now() const {
  if (nowTimeStampDelegate) return nowTimeStampDelegate();
  return static_cast<double>(Utils::GetSystemTimeTicks());
}

int VoRecovery::LivesDue() const {
  const auto overdue = static_cast<float>(Now() - timeStamp);
  // With a stamp of 1000, a time of 1650 and periods of 300, floor(2.17) + 1 gives 3 lives, and
  // the next stamp is 1900.
  return TruncateToInt(std::floor(overdue / static_cast<float>(recorveySecs)) + 1.0);
}

void VoRecovery::UpdateTimes() {
  if (IsFull() || Now() < timeStamp) return;
  // The lives are added before the stamp moves, since `LivesDue` counts from the old stamp.
  SetTimes(SaturatingAdd(times, LivesDue()));
  MoveToNextStamp();
}

void VoRecovery::MoveToNextStamp() {
  if (IsFull() || Now() < timeStamp) return;
  SetTimeStamp(timeStamp + static_cast<double>(LivesDue()) * recorveySecs);
}

void VoRecovery::ScheduleNotification() const {
  const double wait = FullTimeStamp() - Now();
  if (IsFull() || wait <= 0) return;
  WnJni::SetNotification("Your lives have been full, you can continue to play the games.", "",
                         TruncateToInt(wait), kNotificationId);
}

}  // namespace patience
