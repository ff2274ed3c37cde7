/*
 * Keeps the tasks' state in the preferences. Three key builders separate a task's status, its
 * settings and the public values; the typed accessors come down to an int or a string, and writes
 * go through Store. The flags for accepted and finished decide which tasks TasksMgr passes its
 * hooks to. A count-down is stored as its end, so no running timer has to be saved.
 */
#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "tasks/tasks_mgr.h"

namespace patience {
namespace {

using Halvo::eTaskID;

constexpr std::string_view kAccepted = "IsAccept";
constexpr std::string_view kFinished = "IsFinished";
constexpr std::string_view kFinishedTimes = "FinishedTimes";
constexpr std::string_view kCountDownEnd = "CountDownEndTime";

// A task's status is stored under the name of its id, and its settings under the number.
std::string StatusKey(eTaskID id, std::string_view status) {
  // DailySign with `kAccepted` gives "Task_DailySign_IsAccept". Changing a name or one of these
  // strings would cut players off from what they have stored.
  return fmt::format("Task_{}_{}", NameOf(id), status);
}

std::string SettingKey(eTaskID id, std::string_view setting, bool raw) {
  // A setting "X" of DailySign, number 1, becomes "Task_1_X". A raw key is used as it stands, so
  // two tasks with the same raw key share one value.
  return raw ? std::string(setting) : fmt::format("Task_{}_{}", static_cast<int>(id), setting);
}

std::string PublicKey(std::string_view key) { return fmt::format("Public_Task_{}", key); }

void Store(const std::string& key, PrefValue value) {
  Prefs().Set(key, std::move(value));
  Prefs().Save();
}

}  // namespace

bool TasksMgr::GetTaskIsAccept(eTaskID taskId) {
  return Prefs().GetInt(StatusKey(taskId, kAccepted)) > 0;
}

void TasksMgr::SetTaskIsAccept(BaseTask& task) {
  // Runs before the flag is stored, so GetTaskIsAccept still reads the old state inside the hook.
  task.OnAccept();
  Store(StatusKey(task.taskId, kAccepted), 1);
}

bool TasksMgr::GetTaskIsFinished(eTaskID taskId) {
  return Prefs().GetInt(StatusKey(taskId, kFinished)) > 0;
}

void TasksMgr::SetTaskIsFinished(eTaskID taskId, bool forceFinished) {
  const BaseTask* task = GetTaskById(taskId);
  // A repeating task only counts one more finish and remains a user task, unless the finish is
  // forced. An id without a task gets the finished flag as well.
  if (task && task->isRepeat && !forceFinished) {
    return Store(StatusKey(taskId, kFinishedTimes), SaturatingAdd(GetTaskFinishedTimes(taskId), 1));
  }
  Store(StatusKey(taskId, kFinished), 1);
  // Rebuilt at once, so the next round of hooks leaves the task out.
  RefreshUserTasks();
}

int TasksMgr::GetTaskFinishedTimes(eTaskID taskId) {
  return Prefs().GetInt(StatusKey(taskId, kFinishedTimes));
}

bool TasksMgr::GetTaskSettingBool(eTaskID taskID, std::string_view key, bool defaultValue,
                                  bool bRawKey) {
  // Bools are stored as 0 or 1; another number, such as 2, reads as false.
  return GetTaskSettingInt(taskID, key, defaultValue, bRawKey) == 1;
}

void TasksMgr::SetTaskSettingBool(eTaskID taskID, std::string_view key, bool value, bool bRawKey) {
  SetTaskSettingInt(taskID, key, value, bRawKey);
}

int TasksMgr::GetTaskSettingInt(eTaskID taskID, std::string_view key, int defaultValue,
                                bool bRawKey) {
  return Prefs().GetInt(SettingKey(taskID, key, bRawKey), defaultValue);
}

void TasksMgr::SetTaskSettingInt(eTaskID taskID, std::string_view key, int value, bool bRawKey) {
  Store(SettingKey(taskID, key, bRawKey), value);
}

std::string TasksMgr::GetTaskSettingString(eTaskID taskID, std::string_view key,
                                           std::string_view defaultValue, bool bRawKey) {
  return Prefs().GetString(SettingKey(taskID, key, bRawKey), defaultValue);
}

void TasksMgr::SetTaskSettingString(eTaskID taskID, std::string_view key, std::string_view value,
                                    bool bRawKey) {
  Store(SettingKey(taskID, key, bRawKey), std::string(value));
}

bool TasksMgr::GetPublicSettingBool(std::string_view key, bool defaultValue) {
  return GetPublicSettingInt(key, defaultValue) == 1;
}

void TasksMgr::SetPublicSettingBool(std::string_view key, bool value) {
  SetPublicSettingInt(key, value);
}

int TasksMgr::GetPublicSettingInt(std::string_view key, int defaultValue) {
  return Prefs().GetInt(PublicKey(key), defaultValue);
}

void TasksMgr::SetPublicSettingInt(std::string_view key, int value) {
  Store(PublicKey(key), value);
}

std::string TasksMgr::GetPublicSettingString(std::string_view key, std::string_view defaultValue) {
  return Prefs().GetString(PublicKey(key), defaultValue);
}

void TasksMgr::SetPublicSettingString(std::string_view key, std::string_view value) {
  Store(PublicKey(key), std::string(value));
}

void TasksMgr::SetTaskStartCountDown(eTaskID taskId, std::int64_t duration) {
  // At server time 1000 a duration of 60 stores 1060.
  SetCountDownFireDate(taskId, TruncateToInt64(WnJni::GetServerTime() + duration));
}

// As text: a stored int has only 32 bits.
void TasksMgr::SetCountDownFireDate(eTaskID taskId, std::int64_t date) {
  SetTaskSettingString(taskId, kCountDownEnd, std::to_string(date), false);
}

std::int64_t TasksMgr::GetCountDownFireDate(eTaskID taskId) {
  // Text that is not a number reads as 0, which GetTaskRemainTimes treats as an end at time 0.
  return ParseInt64(GetTaskSettingString(taskId, kCountDownEnd, "", false)).value_or(0);
}

float TasksMgr::GetTaskRemainTimes(eTaskID taskId, bool minIsZero) {
  // Subtracted before the cast: a float holds whole numbers exactly only up to 16,777,216, so
  // large times would lose seconds. Five seconds after the end this is -5, or 0 with `minIsZero`.
  const auto remaining = static_cast<float>(GetCountDownFireDate(taskId) - WnJni::GetServerTime());
  return minIsZero ? std::max(remaining, 0.f) : remaining;
}

}  // namespace patience
