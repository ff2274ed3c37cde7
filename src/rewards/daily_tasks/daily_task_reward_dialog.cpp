/*
 * Shows one chest in its own dialog and waits for the Done button. OnFirstFrame creates the chest
 * and plays its sound shortly after; the opener must set chestLevel before then, and call
 * SetDoneCallBackData, without which the button has no handler.
 */
#include "rewards/daily_tasks/daily_task_reward_dialog.h"

#include "engine/ui/button.h"
#include "gameflow/bars/top_panel.h"
#include "rewards/daily_tasks/daily_bonus_chest_behaviour.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

void DailyTaskRewardDialog::OnFirstFrame() {
  constexpr Vec2 kChestPosition{0, -50};
  constexpr float kSoundDelay = 0.1f;
  if (auto* top = TopPanel::Find()) top->AutoShowMenu(TopPanel::eAddType::NONE, 0);
  if (const Prefab* prefab = ResMgr::S().GetBonusBoxPrefab("DailyBonusChest")) {
    Node& chest = Instantiate(*prefab, *m_view.m_goContentBG);
    chest.SetLocalPosition(kChestPosition);
    chest.Require<DailyBonusChestBehaviour>().chestLevel = chestLevel;
  }
  After(kSoundDelay, [] { SFXMgr::S().Effect(EffectSound::OpenBox); });
}

void DailyTaskRewardDialog::SetDoneCallBackData(Action doneCallBack) {
  m_clickDoneCallBack = std::move(doneCallBack);
  m_view.m_buttonDone->onClick.Add(this, &DailyTaskRewardDialog::onClickDone);
}

// Closes first, then runs the callback, which brings back the task list and starts the next claim.
void DailyTaskRewardDialog::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::current()->CloseUIDialog(eUIClassName::DailyTaskRewardDialog);
  CallOnce(m_clickDoneCallBack);
}

}  // namespace patience
