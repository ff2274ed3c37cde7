/*
 * Turns item numbers into rows and columns for a scrolling list. `Init` settles how many items
 * stand abreast, and that number then leads from a scroll distance to an index and from an index
 * to a position.
 */
#include "framework/lists/grid_list_view.h"

#include "engine/core/console.h"
#include "engine/ui/scroll_view.h"
#include "framework/lists/list_item_view.h"

namespace patience::Halvo {
namespace {

constexpr float kJumpSeconds = 0.2f;
constexpr int kSpareLines = 2;

}  // namespace

void UGridListView::Init() {
  // Goes first, as it measures the view and makes `itemView`.
  IUListView::Init();
  itemSize = itemView->GetItemSize(-1);
  const glm::ivec2 fitting = scrollRectSize / (itemSize + spacing);
  numPerRow = m_MaxRow > 0 ? m_MaxRow : fitting.x;
  numPerColumn = m_MaxCol > 0 ? m_MaxCol : fitting.y;
  if (numPerRow > 0 && numPerColumn > 0) return;
  Console::Error("ScrollRect size is too small to contain even one item");
  // At least 1, since the index arithmetic divides by these.
  numPerRow = std::max(numPerRow, 1);
  numPerColumn = std::max(numPerColumn, 1);
}

int UGridListView::GetMaxShowItemNum() const {
  // A view 500 long with items of 100, three abreast, gives 3 * (5 + 2) = 21; the spare lines
  // cover those cut at the edges.
  return Abreast() * (static_cast<int>(Along(scrollRectSize) / Along(itemSize)) + kSpareLines);
}

int UGridListView::GetStartIndex() const {
  return StartWithinData(Abreast() * static_cast<int>(Scrolled() / Along(itemSize + spacing)));
}

Vec2 UGridListView::GetContentSize() const {
  // Rounds up: 10 items, 3 abreast, take 4 lines.
  return ContentOfLength(LineLength(itemSize, (lstCount + Abreast() - 1) / Abreast()));
}

Vec2 UGridListView::GetItemAnchorPos(int index) const {
  const int line = index / Abreast(), seat = index % Abreast();
  const Vec2 cell = IsVertical() ? Vec2(seat, line) : Vec2(line, seat);
  return ((itemSize + spacing) * cell - (content->Size() - itemSize) / 2.f) * Vec2(1, -1);
}

void UGridListView::Jump2Index(int index) {
  const float count = GetDataCount();
  if (count <= 0) return;
  float share = index / count;
  if (IsVertical()) {
    const float rows = count / numPerRow;
    // Counts from the start of the item's row. With 30 items, 3 in a row, index 14 has 6 rows
    // left; the step below makes that 5, and the share is 1 - 5 / 10 = 0.5.
    float rowsLeft = (count - index + index % numPerRow) / numPerRow;
    // Past the first third it goes a row further, so that the last row reaches the end.
    if (rowsLeft <= rows / 1.5f) --rowsLeft;
    share = 1 - rowsLeft / rows;
  }
  m_ScrollRect->TweenNormalizedPosition(PositionAt(share), kJumpSeconds);
}

}  // namespace patience::Halvo
