#include "data/storage/player_storage_mgr.h"
#include "engine/ui/image.h"
#include "framework/messages.h"
#include "spider/rules/deal/deal.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

constexpr float kWideScreenScale = 1.05f;
// How much wider than the stock its highlight is.
constexpr float kHighlightMargin = 10;

bool IsLeftHanded() { return PlayerStorageMgr::S().isUseLeftHand(); }

// What a stock of so many rows lacks of the full width.
float MissingWidth(int rows) { return (kFullStockRows - rows) * CardTable::m_fExtraSpace; }

}  // namespace

// The template has already spaced the stock's rows for the card scale.
void SpiderTable::LayOutForWideScreen() {
  const float scale = CardDefine::GetCardScaleByScreenWidth();
  if (scale <= kWideScreenScale) return;
  LowerPiles(scale);
  Node& highlight = m_view.m_imageHintDeal->node();
  highlight.sizeDelta.x /= scale - 0.1f;
  highlight.anchoredPosition *= scale - 0.14f;
}

void SpiderTable::ChangeLeftOrRightHand() {
  float& stockX = m_piles.m_goExtraArea->anchoredPosition.x;
  float& finishX = m_piles.m_goFinishArea->anchoredPosition.x;
  if (m_fOrgExtraOffsetX == 0) m_fOrgExtraOffsetX = stockX;
  const float side = IsLeftHanded() ? -1 : 1;
  stockX = std::copysign(stockX, side);
  m_fOrgExtraOffsetX = std::copysign(m_fOrgExtraOffsetX, side);
  finishX = std::copysign(finishX, -side);
}

void SpiderTable::RefreshAllCardsSprites(int key) {
  for (SpiderCard* card : node().GetAllInChildren<SpiderCard>()) card->RefreshCardSprites();
  if (key != static_cast<int>(Halvo::ePropertyMessage::ChangeCardSize)) return;
  for (CardStack& stack : m_listStacks) stack.FixOverHeight(true);
}

void SpiderTable::ResetStockLayout() {
  Node& highlight = m_view.m_imageHintDeal->node();
  highlight.SetActive(false);
  highlight.SetScale(CardDefine::GetCardScaleByScreenWidth());
  FitStockArea(kFullStockRows);
}

void SpiderTable::FitStockArea(int rows) { FitStockArea(rows, MissingWidth(rows) / 2); }

void SpiderTable::FitStockArea(int rows, float shiftForRightHand) {
  Node& area = *m_piles.m_goExtraArea;
  area.sizeDelta.x = kStockWidth - MissingWidth(rows);
  area.anchoredPosition.x =
      m_fOrgExtraOffsetX + (IsLeftHanded() ? -MissingWidth(rows) / 2 : shiftForRightHand);
  m_view.m_imageHintDeal->node().sizeDelta.x = area.sizeDelta.x + kHighlightMargin;
}

// A resumed game's stock is only as wide as the rows it had left. One that comes back would lie
// outside its button, and soon outside the screen.
void SpiderTable::MakeRoomForReturnedRow() {
  const int rows = CountOfExtraDealingsLeft();
  if (m_piles.m_goExtraArea->sizeDelta.x < kStockWidth - MissingWidth(rows)) FitStockArea(rows);
}

void SpiderTable::WidenStockHighlight(int rows) {
  m_view.m_imageHintDeal->node().sizeDelta.x += rows * m_fExtraSpace;
}

}  // namespace patience::Spider
