/*
 * Decides when the two-suit guide is due, and opens its dialog at launch or on the way home with
 * the matching ender as callback. The dialog itself moves the stored step on.
 */
#include "tasks/prompts/task_guide_suit.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "tasks/prompts/guide_suit_dialog.h"

namespace patience {
namespace {

constexpr int kWinsNeeded = 10;
constexpr int kWinsNeededInTestGroup = 3;
// The separators only group the digits: the value is 10208.
constexpr int kFirstVersionWithGuide = 1'02'08;

}  // namespace

bool TaskGuideSuit::IsDue() const {
  const int needed = VoGameConfig::ABVersionIsOn() ? kWinsNeededInTestGroup : kWinsNeeded;
  // A step of `kClosingNote` does not count as due, because the player has answered by then.
  return PlayerStorageMgr::S().totalWinCount() >= needed &&
         (step() == kOffer || step() == kOnTrial) && VoGameConfig::VersionIsNew();
}

void TaskGuideSuit::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowAppLaunchNotificationUI(std::move(finishedCallback));
  GuideSuitDialog::Open(LaunchPromptEnder());
}

void TaskGuideSuit::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowBackToHomeNotificationUI(std::move(finishedCallback));
  GuideSuitDialog::Open(HomePromptEnder());
}

void TaskGuideSuit::OnVersionUpgrade(const std::string& oldVersion) {
  // A player coming from a version below the limit has the guide ended, whatever step was stored.
  // Coming from the limit itself or later keeps the step.
  if (TasksMgr::ConvertVersionStringToNumber(oldVersion) < kFirstVersionWithGuide) {
    set_step(kFinished);
  }
}

}  // namespace patience
