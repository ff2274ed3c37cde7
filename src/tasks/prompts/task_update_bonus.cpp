/*
 * Shows the update bonus as a launch prompt and tells the dialog how many coins this version
 * gives.
 */
#include "tasks/prompts/task_update_bonus.h"

#include "data/config/vo_game_config.h"
#include "tasks/dialogs/update_bonus_dialog.h"
#include "tasks/prompts/open_prompt.h"

namespace patience {

TaskUpdateBonus::TaskUpdateBonus() : BasicTaskCreator(Halvo::eTaskID::UpdateBonus, "UpdateBonus") {
  ForceAtLaunch(Halvo::eTaskAppLaunchGroup::UpdateBonus,
                Halvo::eTaskAppLaunchPriority::UpdateBonus);
}

void TaskUpdateBonus::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowAppLaunchNotificationUI(std::move(finishedCallback));
  // Cleared before the dialog opens, so the offer is spent even if the dialog fails to open or the
  // game quits under it.
  set_hasUpdateBonus(false);
  auto* dialog =
      OpenPrompt<UpdateBonusDialog>(eUIClassName::UpdateBonusDialog, LaunchPromptEnder());
  if (dialog) dialog->bonusNum = VoGameConfig::GetUpdateBonusThisVersion();
}

}  // namespace patience
