/*
 * Opens the invite dialog as a home prompt, with the prompt's ender as the callback that runs when
 * the dialog closes.
 */
#include "tasks/prompts/task_fb_invite.h"

#include "tasks/prompts/open_prompt.h"
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"

namespace patience {

void TaskFBInvite::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback finishedCallback) {
  BaseTask::ShowBackToHomeNotificationUI(std::move(finishedCallback));
  OpenPrompt<UIFBMessengerInviteDialog>(eUIClassName::FBMessengerInviteDialog, HomePromptEnder());
}

}  // namespace patience
