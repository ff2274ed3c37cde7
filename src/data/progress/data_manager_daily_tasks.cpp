/*
 * Tracks the daily tasks as a list of short texts, one for each task type touched so far.
 * AddDailyTaskProgress takes a task from under way to unclaimed, and SetDailyTaskIsClaimed from
 * there to claimed. The readers parse the texts on each call, so no parsed copy has to be kept in
 * step. What a task demands comes from the resource table, which ReadDailyTaskJsonData must load
 * first, as progress for a type without a row is dropped.
 */
#include <algorithm>

#include "data/progress/data_manager.h"
#include "data/storage/json_table.h"
#include "engine/services.h"
#include "framework/event_system.h"
#include "rewards/daily_tasks/daily_task_data.h"
#include "rewards/daily_tasks/daily_task_dialog.h"

namespace patience {
namespace {

using ConstData::eDailyTaskType;

/// An item of the stored list: "type-progress", "type-finish-0" while it waits to be claimed, and
/// "type-finish-1" after that. Older versions stored "type-finish" for a claimed task.
struct TaskItem {
  enum class State { UnderWay, Unclaimed, Claimed };

  eDailyTaskType type = eDailyTaskType::None;
  State state = State::UnderWay;
  int progress = 0;

  /// Text of no such form gives an item of no type.
  static TaskItem Parse(std::string_view text) {
    const auto fields = Split(text, '-');
    const auto number = ParseInt(fields[0]);
    if (!number || fields.size() < 2) return {};
    const auto type = static_cast<eDailyTaskType>(*number);
    if (fields[1] != "finish") return {type, State::UnderWay, ParseInt(fields[1]).value_or(0)};
    // Only a third field equal to 0 means waiting; both "3-finish" and "3-finish-1" count as
    // claimed.
    const bool waits = fields.size() == 3 && ParseInt(fields[2]) == 0;
    return {type, waits ? State::Unclaimed : State::Claimed};
  }

  std::string Text() const {
    const int number = static_cast<int>(type);
    return state == State::UnderWay
               ? fmt::format("{}-{}", number, progress)
               : fmt::format("{}-finish-{:d}", number, state == State::Claimed);
  }

  bool operator==(const TaskItem&) const = default;
};

using State = TaskItem::State;

eDailyTaskType TypeOf(std::string_view text) { return TaskItem::Parse(text).type; }

std::vector<eDailyTaskType> TypesIn(State state, std::span<const std::string> list) {
  std::vector<eDailyTaskType> types;
  for (const std::string& text : list) {
    // Unreadable text parses as under way with no type, so it never shows up among the unclaimed
    // or claimed tasks.
    if (const auto item = TaskItem::Parse(text); item.state == state) types.push_back(item.type);
  }
  return types;
}

}  // namespace

void DataManager::ReadDailyTaskJsonData() {
  if (!m_dicDailyTask.empty()) return;
  ReadResourceTable("DailyTask", [&](const JsonData& row) {
    const auto task = std::make_shared<DailyTaskData>(row);
    m_dicDailyTask.emplace(task->conditionType(), task);
  });
}

const DailyTaskData* DataManager::GetDailyTaskDataByType(eDailyTaskType eType) const {
  const auto found = m_dicDailyTask.find(eType);
  return found == m_dicDailyTask.end() ? nullptr : found->second.get();
}

// Returns true only on the call that completes the task. With a demand of 10 and "4-9" stored, a
// progress of 1 stores "4-finish-0" and returns true; later calls return false and change nothing.
bool DataManager::AddDailyTaskProgress(eDailyTaskType eType, int progress) {
  const DailyTaskData* task = GetDailyTaskDataByType(eType);
  if (!task) return false;
  auto stored = std::ranges::find(m_listDailyTask, eType, TypeOf);
  // The insertion may move the list's storage, so the iterator is taken from its result.
  if (stored == m_listDailyTask.end())
    stored = m_listDailyTask.insert(stored, TaskItem{eType}.Text());

  TaskItem item = TaskItem::Parse(*stored);
  if (item.state != State::UnderWay) return false;
  item.progress = SaturatingAdd(item.progress, progress);
  if (item.progress >= task->conditionValue()) item.state = State::Unclaimed;
  *stored = item.Text();
  StoreDailyTasks();
  return item.state == State::Unclaimed;
}

int DataManager::GetTaskFinishCountByType(eDailyTaskType eType) const {
  const DailyTaskData* task = GetDailyTaskDataByType(eType);
  const auto stored = std::ranges::find(m_listDailyTask, eType, TypeOf);
  if (!task || stored == m_listDailyTask.end()) return 0;
  const auto item = TaskItem::Parse(*stored);
  // A finished item no longer holds its progress, so the full demand stands in for it.
  return item.state == State::UnderWay ? item.progress : task->conditionValue();
}

bool DataManager::GetDailyTaskIsFinish(eDailyTaskType eType) const {
  return std::ranges::count(TypesIn(State::Claimed, m_listDailyTask), eType) > 0;
}

int DataManager::GetFinishedDailyTaskCount() const {
  return TypesIn(State::Claimed, m_listDailyTask).size();
}

std::vector<eDailyTaskType> DataManager::GetUnclaimedDailyTasks() const {
  return TypesIn(State::Unclaimed, m_listDailyTask);
}

int DataManager::GetUnclaimedDailyTaskCount() const { return GetUnclaimedDailyTasks().size(); }

void DataManager::SetDailyTaskIsClaimed(eDailyTaskType eType) {
  // Compares whole items, which works because a finished text parses with progress 0. A task under
  // way or already claimed does not match, so nothing is stored or sent for it.
  const auto stored =
      std::ranges::find(m_listDailyTask, TaskItem{eType, State::Unclaimed}, TaskItem::Parse);
  if (stored == m_listDailyTask.end()) return;
  *stored = TaskItem{eType, State::Claimed}.Text();
  StoreDailyTasks();
}

void DataManager::StoreDailyTasks() {
  SetStringArray(kDailyTaskListKey, ',', m_listDailyTask);
  Halvo::Send(Halvo::eUICommonMessage::RefreshDailyProcess);
}

void DataManager::ProcessDailyTask(float delayTime, DailyTaskFinishedCallback finishedCallback) {
  // The callback goes either to the dialog or to CallOnce, so a caller can rely on it when nothing
  // waits; delayTime then has no effect.
  if (GetUnclaimedDailyTaskCount() > 0) {
    DailyTaskDialog::Show(/*autoOpen=*/true, delayTime, std::move(finishedCallback));
  } else {
    CallOnce(finishedCallback);
  }
}

}  // namespace patience
