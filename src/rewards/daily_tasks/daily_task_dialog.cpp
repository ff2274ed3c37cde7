/*
 * Lists the day's tasks and, when some wait to be claimed, pays them and plays the claims in turn.
 * OnCreate takes a snapshot of the waiting tasks and the claimed count; OnFirstFrame starts the
 * showing, after a delay if asked. One claim runs through ShowNextClaim, FillBar, LightChest and
 * OpenChest while m_animationIndex stands still, so they mean the same chest; closing the chest
 * moves the index on. Payment comes before the first animation.
 */
#include "rewards/daily_tasks/daily_task_dialog.h"

#include "data/progress/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/effects/slider_tween.h"
#include "rewards/daily_tasks/daily_task_cell.h"
#include "rewards/daily_tasks/daily_task_data.h"
#include "rewards/daily_tasks/daily_task_reward_dialog.h"
#include "services/ads/ad_mgr.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

void DailyTaskDialog::Show(bool autoOpen, float delayTime, CloseCallback closeCallback) {
  auto* dialog = UIMgr::current()->OpenUIDialog<DailyTaskDialog>(eUIClassName::DailyTaskDialog);
  if (!dialog) return CallOnce(closeCallback);
  // A false argument cannot switch off the claiming form that OnCreate chose because tasks were
  // waiting.
  dialog->m_autoOpen |= autoOpen;
  dialog->m_showingDelayTime = delayTime;
  dialog->m_closeCallback = std::move(closeCallback);
}

void DailyTaskDialog::OnCreate() {
  m_unclaimedDailyTaskTypes = DataManager::S().GetUnclaimedDailyTasks();
  // Must be read before ProcessDatas claims more, since levels and coins are reckoned from it:
  // with 1 claimed earlier, the first waiting task gets level 2.
  m_finishCount = DataManager::S().GetFinishedDailyTaskCount();
  m_autoOpen = !m_unclaimedDailyTaskTypes.empty();
}

void DailyTaskDialog::OnFirstFrame() {
  SetShown(false);
  ADMgr::S().PauseBbanner();
  // The claiming form offers no way out by hand, as it closes itself after the last claim.
  m_view.m_buttonClose->node().SetActive(!m_autoOpen);
  m_view.m_buttonClose->onClick.Add(this, &DailyTaskDialog::onClickClose);
  m_view.m_sliderActive->SetValue(Activity(m_finishCount));
  if (m_showingDelayTime > 0) {
    After(m_showingDelayTime, [this] { StartShowing(); });
  } else {
    StartShowing();
  }
}

void DailyTaskDialog::OnDestroy() {
  if (!Application::IsQuitting()) ADMgr::S().ResumeBbanner();
}

void DailyTaskDialog::SetShown(bool shown) {
  m_view.m_goMask->SetActive(shown);
  m_view.sheet->SetScale(0);  // the animator grows it
  m_view.sheet->SetActive(shown);
  m_view.m_showingAnimator->SetEnabled(shown);
}

void DailyTaskDialog::StartShowing() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  SetShown(true);
  DrawChests();
  CreateCells();
  if (!m_autoOpen) return;
  ProcessDatas();
  ShowNextClaim();
}

void DailyTaskDialog::DrawChests() {
  constexpr Color kNotEarned = kWhite.WithAlpha(0.6f);
  int level = 0;
  for (const auto& [images, point] : m_view.m_goRewardBoxs) {
    const bool claimed = ++level <= m_finishCount;
    images.SetLevel(level);
    images.SetOpen(claimed);
    images.m_imageBox->color = images.m_imageBoxClose->color = claimed ? kWhite : kNotEarned;
    point->sprite = ResMgr::S().GetPointsSprite(claimed);
  }
}

void DailyTaskDialog::CreateCells() {
  const auto& data = DataManager::S();
  Node& content = *m_view.m_goTaskCellContent;
  // The height is summed from zero: three cells 120 high with a space of 10 give 3 * 130 = 390.
  content.sizeDelta.y = 0;
  for (const auto& [type, task] : data.GetAllDailyTask()) {
    auto& cell = Instantiate(m_view.m_goTaskCell, content).Require<DailyTaskCell>();
    cell.topBarExpImage = m_view.m_imageTopExp;
    cell.SetCellData(type, m_autoOpen, data.GetDailyTaskIsFinish(type));
    content.sizeDelta.y += cell.node().Size().y + m_fCellSpace;
    m_cells[type] = cell;
  }
}

// The share of the day's tasks, 2 of 3 giving about 0.67. A day without tasks gives 0 instead of a
// division by zero.
float DailyTaskDialog::Activity(int claimed) const {
  const int tasks = DataManager::S().GetDailyTaskCount();
  return tasks > 0 ? float(claimed) / tasks : 0;
}

// Marks and pays all waiting tasks in one go, so an animation cut short leaves no claim unpaid.
// The coin display catches up in AutoCloseSelf.
void DailyTaskDialog::ProcessDatas() {
  for (const auto type : m_unclaimedDailyTaskTypes) DataManager::S().SetDailyTaskIsClaimed(type);
  DataManager::S().AddCoinWithoutUIRefresh(ClaimedCoins());
}

// With 1 claimed earlier and 2 waiting, levels 2 and 3 pay 100 + 150 = 250. The snapshot does not
// change, so AutoCloseSelf gets the same sum that ProcessDatas paid.
int DailyTaskDialog::ClaimedCoins() const {
  int coins = 0;
  for (int i = 0; i < std::ssize(m_unclaimedDailyTaskTypes); ++i) {
    coins += DailyChestCoins(m_finishCount + i + 1);
  }
  return coins;
}

void DailyTaskDialog::ShowNextClaim() {
  // A stored task that has no cell or no chest is paid, but there is nothing to show for it.
  for (; m_animationIndex < std::ssize(m_unclaimedDailyTaskTypes); ++m_animationIndex) {
    const auto cell = m_cells.find(m_unclaimedDailyTaskTypes[m_animationIndex]);
    // The level check also keeps CurrentBox within its vector, whose at() would throw.
    if (cell == m_cells.end() || ChestLevel() > std::ssize(m_view.m_goRewardBoxs)) continue;
    cell->second->DoCellClaimBonusAnimation(Guard([this](float seconds) { FillBar(seconds); }));
    return;
  }
  AutoCloseSelf();
}

// The argument is the time until the last token lands. The bar takes twice that, so it is still
// filling when the last one arrives.
void DailyTaskDialog::FillBar(float tokenSeconds) {
  SFXMgr::S().Effect(EffectSound::GetDailyTotalExp);
  tween::Fill(*m_view.m_sliderActive, Activity(ChestLevel()), 2 * tokenSeconds)
      .OnComplete(this, [this] { LightChest(); });
}

void DailyTaskDialog::LightChest() {
  constexpr float kSeconds = 0.1f;
  const auto& [images, point] = CurrentBox();
  point->sprite = ResMgr::S().GetPointsSprite(true);
  tween::Tint(*images.m_imageBox, kWhite, kSeconds);
  tween::Tint(*images.m_imageBoxClose, kWhite, kSeconds).OnComplete(this, [this] { OpenChest(); });
}

void DailyTaskDialog::OpenChest() {
  auto& chest =
      *UIMgr::current()->OpenUIDialog<DailyTaskRewardDialog>(eUIClassName::DailyTaskRewardDialog);
  chest.chestLevel = ChestLevel();
  // The chest stands alone over the dimmed table: the taller list would show at its edges.
  m_view.sheet->SetActive(false);
  chest.SetDoneCallBackData(Guard([this] {
    m_view.sheet->SetActive(true);
    CurrentBox().images.SetOpen(true);
    // Must follow SetOpen, as CurrentBox depends on the index.
    ++m_animationIndex;
    ShowNextClaim();
  }));
}

void DailyTaskDialog::AutoCloseSelf() {
  if (auto* top = TopPanel::Find()) top->AutoHideMenu();
  UIMgr::current()->CloseUIDialog(eUIClassName::DailyTaskDialog);
  CallOnce(m_closeCallback);
  DataManager::S().RefreshUICoinsAnimation(ClaimedCoins());
}

void DailyTaskDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::DailyTaskDialog);
}

}  // namespace patience
