/*
 * Fills the scrolling page with a cell for each game from TsCB, two to a row, and lets them pop in
 * by turns. Five games make three rows, the last with a left cell alone.
 */
#include "tasks/sharing/more_game_panel.h"

#include "engine/anim/tween.h"
#include "engine/ui/scroll_view.h"
#include "services/ads/facades/ts_cb.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/sharing/more_game_cell.h"

namespace patience {
namespace {

constexpr float kColumnX = 150;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopInterval = 0.2f;

}  // namespace

void MoreGamePanel::CreateAllGameCell() {
  const auto items = TsCB::GetMoreGames();
  const Prefab& cellTemplate =
      *UIMgr::current()->GetCommonUIPrefabByName(Halvo::eUICommonClassName::MoreGameCell);
  Node* row = nullptr;
  for (int i = 0; i < std::ssize(items); ++i) {
    const bool isLeft = i % 2 == 0;
    // Index 0 is even, so `row` is set before its first use.
    if (isLeft) row = &AddRow();
    Node& cell = Instantiate(cellTemplate, *row);
    cell.SetLocalPosition({isLeft ? -kColumnX : kColumnX, 0});
    cell.Require<MoreGameCell>().InitData(items[i], /*bShowButtonFree=*/true);
    cell.SetScale(0);
    // The delay grows with the index: the first cell starts at 0.2 s, and the fourth at 0.8 s,
    // reaching full size at 1.3 s.
    tween::Scale(cell, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay((i + 1) * kPopInterval);
  }
}

Node& MoreGamePanel::AddRow() {
  Node& content = *m_view.m_scrollRect->content;
  Node& row = m_view.m_goCell->Copy(content);
  content.sizeDelta.y += m_view.m_goCell->Size().y;
  row.SetActive(true);
  return row;
}

}  // namespace patience
