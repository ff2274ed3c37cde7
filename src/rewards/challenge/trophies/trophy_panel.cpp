/*
 * Feeds a table view with one row per level, from the highest down, and scrolls it to the player's
 * level on the first frame. OnCreate has to register the panel before that.
 */
#include "rewards/challenge/trophies/trophy_panel.h"

#include "data/progress/data_manager.h"
#include "rewards/challenge/trophies/trophy_cell.h"

namespace patience {

void TrophyPanel::OnCreate() {
  m_view.m_tableView->SetDatasource(this);
  m_view.m_tableView->SetDelegate(this);
}

void TrophyPanel::scrollToCurrentLevel() {
  constexpr float kRowsOfHeadroom = 0.1f;
  const int level = DataManager::S().Level();
  // Level n is in row kMaxLevel - n, so as many rows lie above it. A level of 0 opens at the top.
  const int rowsAbove = level > 0 ? DataManager::kMaxLevel - level : 0;
  const float height = m_view.cellHeight;
  m_view.m_tableView->ScrollToOffset({0, rowsAbove * height - kRowsOfHeadroom * height});
}

unsigned TrophyPanel::NumberOfCells(UITableView&) { return DataManager::kMaxLevel; }

UITableViewCell* TrophyPanel::CellForIndex(UITableView& table, int index) {
  constexpr std::string_view kIdentifier = "trophyCell";
  // The cast holds because the cells given this identifier below are TrophyCells.
  auto* cell = static_cast<TrophyCell*>(table.DequeueReusableCellWithIdentifier(kIdentifier));
  if (!cell) {
    cell = &Instantiate(m_view.m_goTrophyCell, *m_view.m_goContent).Require<TrophyCell>();
    cell->identifier = kIdentifier;
  }
  cell->SetCellData(DataManager::kMaxLevel - index);
  return cell;
}

}  // namespace patience
