/*
 * Asks the server for a reward at start and shows the matching dialog as a launch prompt.
 * `OnStart` makes the launch prompt wait while no valid reward is at hand, and `OnRewardData` ends
 * the wait. The reward's type then chooses between the chests and the wheel.
 */
#include "tasks/prompts/task_retain_bonus.h"

#include "framework/log.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_dialog.h"
#include "rewards/wheel/lucky_spin_panel.h"
#include "services/server/vo_reward_mgr.h"
#include "tasks/prompts/open_prompt.h"

namespace patience {

TaskRetainBonus::TaskRetainBonus()
    : BasicTaskCreator(Halvo::eTaskID::RetainBonus, "RetainBonus", /*minLevel=*/2) {
  ForceAtLaunch(Halvo::eTaskAppLaunchGroup::RetainBonus,
                Halvo::eTaskAppLaunchPriority::RetainBonus);
}

void TaskRetainBonus::OnStart() {
  VoRewardMgr& rewards = *VoRewardMgr::Instance();
  rewards.Query();
  // Checked after `Query`, so a reward that is already there needs neither the wait nor the
  // listener.
  isAppLaunchNotificationWaitingForLoad = !rewards.reward().IsValid();
  if (isAppLaunchNotificationWaitingForLoad) {
    rewards.eventRewardData.Add(this, &TaskRetainBonus::OnRewardData);
  }
}

void TaskRetainBonus::OnRewardData(const VoReward&) {
  // Any answer ends the wait, even one without a reward; `hasAppLaunchNotificationUI` checks
  // validity afterwards.
  isAppLaunchNotificationWaitingForLoad = false;
}

bool TaskRetainBonus::hasAppLaunchNotificationUI() {
  return VoRewardMgr::Instance()->reward().IsValid();
}

void TaskRetainBonus::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  using Type = VoReward::RewardType;
  BaseTask::ShowAppLaunchNotificationUI(std::move(finishedCallback));
  const Action end = LaunchPromptEnder();
  const Type type = VoRewardMgr::Instance()->reward().rewardId;
  if (type == Type::OneChest || type == Type::DoubleChest) {
    OpenPrompt<RetainBonusChestDialog>(eUIClassName::RetainChestDialog, end);
  } else if (type == Type::LuckyWheel) {
    OpenPrompt<LuckySpinPanel>(eUIClassName::RetainLuckySpinDialog, end);
  } else {
    if (type != Type::None) Halvo::Log::i("Queried reward: {0}", static_cast<int>(type));
    // No dialog opens for `None` or a type not handled above, so the prompt has to end itself or
    // the ones after it would be held up.
    end();
  }
}

}  // namespace patience
