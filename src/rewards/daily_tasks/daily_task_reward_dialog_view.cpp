/*
 * Builds the frame of the chest dialog: a ribbon title, the Done button in the footer and a well
 * that DailyTaskRewardDialog::OnFirstFrame fills with the chest.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/daily_tasks/daily_task_reward_dialog.h"

namespace patience {

Node& BuildDailyTaskRewardDialog(Node& parent) {
  const auto frame = kit::Dialog(parent, {.name = "DailyTaskRewardDialog"});
  ornaments::RibbonTitle(frame, "Task Complete");
  frame.root.Add<DailyTaskRewardDialog>(DailyTaskRewardDialog::View{
      .m_buttonDone =
          kit::TextButton(frame.footer, kit::FooterButton(), {.name = "Done", .term = "Done"}),
      .m_goContentBG = ornaments::Well(frame.body, place::Wide(416))});
  return frame.root;
}

}  // namespace patience
