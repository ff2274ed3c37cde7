/*
 * Fills in the chest and its coins on the first frame, which leaves the creator time to set
 * chestLevel.
 */
#include "rewards/daily_tasks/daily_bonus_chest_behaviour.h"

#include "engine/io/strings.h"
#include "engine/ui/text.h"
#include "rewards/daily_tasks/daily_task_data.h"

namespace patience {

void DailyBonusChestBehaviour::OnFirstFrame() {
  m_view.chest.SetLevel(chestLevel);
  m_view.m_textPicReward->text = fmt::format("#coin#+{}", DailyChestCoins(chestLevel));
}

}  // namespace patience
