/*
 * Asks for a rating on the way home while the stored count of rating panels is zero and the
 * configuration allows it. This task only reads that count.
 */
#include "tasks/prompts/task_rate.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "tasks/dialogs/rate_dialog.h"
#include "tasks/prompts/open_prompt.h"

namespace patience {

bool TaskRate::hasBackToHomeNotificationUI() {
  return PlayerStorageMgr::S().showRatePanelCount() == 0 && VoGameConfig::GetAutoShowRate();
}

void TaskRate::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowBackToHomeNotificationUI(std::move(finishedCallback));
  OpenPrompt<RateDialog>(eUIClassName::RateDialog, HomePromptEnder());
}

}  // namespace patience
