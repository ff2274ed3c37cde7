// GameMgr's queue of pop-ups at home. One is taken at a time, and each says when it is over.

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "framework/pqueue.h"
#include "gameflow/bars/bottom_panel.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/game_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/prompts/task_update_checker.h"
#include "tasks/tasks_mgr.h"

namespace patience {
namespace {

constexpr float kPauseBetweenTasks = 0.5f;

void BlockInput(bool blocked) {
  if (auto* ui = UIMgr::current()) ui->TriggerBlockPanel(blocked);
}

}  // namespace

// The numbers travel as the plain `id` of a queue message, and OnPQMessage casts them back.
enum class GameMgr::HomeTask {
  CheckUpdate = 1,
  LaunchPrompts = 2,
  StarFlight = 3,
  BackHomeGuide = 4,
  BackHomePrompts = 10,
  RemainingLaunchPrompts = 11,
  DailyTaskRewards = 12,
};

void GameMgr::QueueLaunchTasks() {
  using enum HomeTask;
  static constexpr std::pair<HomeTask, int> kTasks[] = {
      {CheckUpdate, 999}, {LaunchPrompts, 300}, {DailyTaskRewards, 301}};
  ReplaceHomeQueue(kTasks);
}

// The star's flight and the guide after it join only while VersionIsNew() is false; the other four
// tasks are queued either way.
void GameMgr::QueueBackHomeTasks() {
  using enum HomeTask;
  std::vector<std::pair<HomeTask, int>> tasks = {{CheckUpdate, 999},
                                                 {DailyTaskRewards, 301},
                                                 {BackHomePrompts, 100},
                                                 {RemainingLaunchPrompts, 99}};
  if (!VoGameConfig::VersionIsNew())
    tasks.insert(tasks.end(), {{StarFlight, 200}, {BackHomeGuide, 199}});
  ReplaceHomeQueue(tasks);
}

void GameMgr::ReplaceHomeQueue(std::span<const std::pair<HomeTask, int>> tasks) {
  // Whatever the old queue still held is dropped with it. A pick that is already pending stays
  // valid, because it reads m_homeQueue only when it resumes and so takes from the new queue.
  m_homeQueue = std::make_unique<Ts::PQueue>();
  for (const auto& [task, priority] : tasks) {
    m_homeQueue->EnQueue({.id = static_cast<int>(task), .priority = priority});
  }
  m_homeQueue->eventMessage.Add(this, &GameMgr::OnPQMessage);
  DeQueueDelay();
}

void GameMgr::DeQueueDelay() {
  // At most one pick is pending, so two finish signals within the same frame take one task, not
  // two.
  if (m_corTaskQueue.IsPending()) return;
  BlockInput(true);
  m_corTaskQueue = Run(TakeHomeTaskNextFrame());
}

Routine GameMgr::TakeHomeTaskNextFrame() {
  co_await NextFrame();
  // Input is freed before the task is taken, since a task such as FlyStarToBox sets a block of its
  // own, which a later release would undo.
  BlockInput(false);
  m_corTaskQueue = {};  // a task that is over at once asks for the next from within this call
  if (m_homeQueue) m_homeQueue->DeQueue();
}

// Callers have blocked input beforehand. The timer ends that block after half a second, and
// DeQueueDelay then sets its own until the next frame.
void GameMgr::ContinueHomeQueueAfterPause() {
  After(kPauseBetweenTasks, [this] {
    BlockInput(false);
    DeQueueDelay();
  });
}

// Tasks given `next` go on through it. StarFlight and BackHomeGuide get none: they ask for the
// next task themselves, or leave that to recvRefreshStarCount and recvGuideStepChanged. An unknown
// id returns with `handled` untouched.
void GameMgr::OnPQMessage(Ts::PQueue&, Ts::PQMessage& message) {
  const Action next = Guard([this] { OnHomeTaskFinishedCallback(); });
  switch (static_cast<HomeTask>(message.id)) {
    using enum HomeTask;
    case CheckUpdate: TaskUpdateChecker::S().CheckUpdate(next); break;
    case DailyTaskRewards: DataManager::S().ProcessDailyTask(0, next); break;
    case LaunchPrompts:
      TasksMgr::S().ShowAppLaunchNotification();
      // Called at once, so the queue doesn't wait for what the notification shows.
      next();
      break;
    case StarFlight: FlyStarToBox(); break;
    case BackHomeGuide: ShowBackToHomeGuide(); break;
    case BackHomePrompts: TasksMgr::S().ShowBackToHomeNotification(next); break;
    case RemainingLaunchPrompts: TasksMgr::S().ShowRemainingAppLaunchNotifications(next); break;
    default: return;
  }
  message.handled = true;
}

void GameMgr::FlyStarToBox() {
  BlockInput(true);
  const bool boxIsFull = PlayerStorageMgr::S().starCount() >= DataManager::S().GetStarBoxOpenStar();
  // When the star lands, the count grows and that lets the queue go on.
  m_bStarFlightBlocks = !boxIsFull && m_nAddStarCount > 0 &&
                        UIMgr::current()->OpenUIDialog(eUIClassName::StarFlyToBoxDialog);
  // With a full box, no star earned or no dialog opened, no landing will follow, so the timer must
  // free the input and move the queue.
  if (!m_bStarFlightBlocks) ContinueHomeQueueAfterPause();
}

void GameMgr::recvRefreshStarCount(int, const Halvo::Params& param) {
  if (param.Get<bool>(0) != true) return;
  // Stars also come from a win's reward, which blocked nothing.
  if (std::exchange(m_bStarFlightBlocks, false)) BlockInput(false);
  DeQueueDelay();
}

void GameMgr::ShowBackToHomeGuide() {
  bool shown = false;
  if (m_nAddStarCount > 0) {
    if (auto* bottom = BottomPanel::Find()) shown |= bottom->ProcessBackToHomeGuide();
    if (auto* top = TopPanel::Find()) shown |= top->ProcessBackToHomeGuide();
  }
  // A guide that was shown holds the queue; recvGuideStepChanged can release it later.
  if (!shown) DeQueueDelay();
}

void GameMgr::recvGuideStepChanged() {
  using enum ConstData::eGuideStep;
  const auto step = static_cast<ConstData::eGuideStep>(PlayerStorageMgr::S().guideStep());
  // Only these three steps move the queue on; a change to another step is ignored here.
  if (step != OpenShopAgain && step != OpenStarBox && step != End) return;
  BlockInput(true);
  ContinueHomeQueueAfterPause();
}

}  // namespace patience
