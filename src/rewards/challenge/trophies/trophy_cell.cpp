/*
 * Dresses a reusable cell for a level. Each call sets every part again, so nothing is left over
 * from the level it showed before.
 */
#include "rewards/challenge/trophies/trophy_cell.h"

#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/bars/level_display.h"

namespace patience {

void TrophyCell::SetCellData(int nLevel) {
  constexpr int kFirstLevelWithBase = 2500;
  const bool locked = nLevel > DataManager::S().Level();
  // A locked level borrows the trophy of level 1, tinted black, so its own look stays hidden.
  ShowTrophy(*m_view.m_imageTrophy, locked ? 1 : nLevel);
  m_view.m_imageTrophy->color = locked ? kBlack : kWhite;
  m_view.m_imageTrophyBase->node().SetActive(!locked && nLevel >= kFirstLevelWithBase);
  m_view.m_imageLock->SetActive(locked);
  m_view.light->SetActive(!locked);
  m_view.m_textLevel->text = fmt::format("{}  {}", Tr("Level"), nLevel);
}

}  // namespace patience
