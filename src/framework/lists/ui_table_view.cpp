/*
 * Keeps cells only for the rows that cross the visible band, moving them between usedCells, which
 * is sorted by index, and unUsedCells. A reload or a scroll event clamps the offset, finds the
 * band's first and last row by summing the delegate's heights, parks the cells outside them and
 * asks the data source for the missing ones. Offsets grow downward while the cells' anchored
 * positions fall, hence the changes of sign. The data source and the delegate must be set, and
 * ReloadData must have run, before scrolling places cells.
 */
#include "framework/lists/ui_table_view.h"

#include <ranges>

#include "engine/ui/scroll_view.h"

namespace patience {
namespace {

int IndexOf(const Ref<UITableViewCell>& cell) { return cell->index; }

}  // namespace

void UITableView::OnFirstFrame() {
  scrollRect().onValueChanged.Add(this, &UITableView::OnScrollChanged);
  if (reloadOnStart) ReloadData();
}

void UITableView::OnDestroy() {
  // Parked cells have no parent, so they must be destroyed one by one; placed ones hang under the
  // content.
  for (const auto& cell : std::exchange(unUsedCells, {})) {
    if (cell) cell->node().Destroy();
  }
}

ScrollView& UITableView::scrollRect() const { return node().Require<ScrollView>(); }

Node& UITableView::rcContent() const { return *scrollRect().content; }

int UITableView::Count() {
  // With either one unset there are no rows, so loops bounded by this count ask for no heights.
  return m_datasource && m_delegate ? m_datasource->NumberOfCells(*this) : 0;
}

// Finding cells.

UITableViewCell* UITableView::DequeueReusableCellWithIdentifier(std::string_view identifier) {
  const auto found = std::ranges::find_if(
      unUsedCells, [&](const auto& cell) { return cell->identifier == identifier; });
  if (found == unUsedCells.end()) return nullptr;
  UITableViewCell* cell = found->Get();
  unUsedCells.erase(found);
  return cell;
}

UITableViewCell* UITableView::DequeueReusableCell() {
  if (unUsedCells.empty()) return nullptr;
  UITableViewCell* cell = unUsedCells.back().Get();
  unUsedCells.pop_back();
  return cell;
}

UITableViewCell* UITableView::CellAtIndex(int index) const {
  const auto found = std::ranges::find(usedCells, index, IndexOf);
  return found == usedCells.end() ? nullptr : found->Get();
}

UITableViewCell* UITableView::HeadCellInSight() const {
  return usedCells.empty() ? nullptr : usedCells.front().Get();
}

UITableViewCell* UITableView::TailCellInSight() const {
  return usedCells.empty() ? nullptr : usedCells.back().Get();
}

// Offsets.

Vec2 UITableView::OffsetAtIndex(int index) {
  // Sums the rows above the index: heights 50, 80 and 60 give 130 for index 2, and 190, the whole
  // length, for index 3.
  float top = 0;
  for (int i = 0; i < index; ++i) top += HeightOf(i);
  return {0, top};
}

Vec2 UITableView::GetOffset() const { return rcContent().anchoredPosition; }

Vec2 UITableView::MaxOffset() {
  Vec2 max = rcContent().Size() - rcPanel().Size();
  // Until the first reload has sized the content, the limit comes from the row heights instead.
  if (!inited) max.y = m_datasource && m_delegate ? OffsetAtIndex(Count()).y - BandHeight() : 0;
  return max;
}

void UITableView::ScrollToOffset(Vec2 offset) {
  rcContent().anchoredPosition = glm::min(offset, MaxOffset());
}

void UITableView::ScrollToIndex(int index) {
  // With rows of 100 and a band of 250, index 4 gives 400 - 250 + 100 = 250, so the row ends at
  // the band's lower edge, 500. Index 1 gives -50, which becomes 0.
  const float offset = OffsetAtIndex(index).y - BandHeight() + HeightOf(index);
  ScrollToOffset({0, std::max(offset, 0.f)});
}

void UITableView::SetLImitedRange(float top, float bottom) {
  limitedRangeTop = top;
  limitedRangeBottom = bottom;
}

float UITableView::ClampedOffset() const {
  const float y = GetOffset().y;
  // At the top this gives 0.1, not the 0 that ResetData leaves in offsetY, so ShowBandAt does not
  // take a reload there for an unchanged position.
  return y < threshold ? threshold : std::min(y, rcContent().Size().y - BandHeight() + threshold);
}

// With heights 50, 80 and 60, offset 60 gives row 1 at y -50; offset 50 gives row 1 too, as a
// row's bottom edge belongs to the next. An offset past the end gives the last index, and an empty
// table gives -1.
UITableView::Row UITableView::IndexFromOffset(float offset) {
  const int count = Count();
  float top = 0;
  for (int index = 0; index < count; ++index) {
    const float bottom = top + HeightOf(index);
    if (bottom > offset) return {index, -top};
    top = bottom;
  }
  return {count - 1, -top};
}

// Laying out.

void UITableView::ReloadData() {
  ResetData();
  scrollRect().StopMovement();
  while (!usedCells.empty()) MoveCellOutOfSight(*usedCells.back());
  // The new height must be set before ClampedOffset, which takes its upper limit from it.
  rcContent().SetSize({rcContent().Size().x, OffsetAtIndex(Count()).y});
  ShowBandAt(ClampedOffset());
  inited = true;
}

void UITableView::OnScrollChanged() {
  float offset = ClampedOffset();
  // Changes the local offset along with the content, so the band laid out below matches the place
  // where the content is held.
  const auto holdAt = [&](float limit) {
    offset = limit;
    rcContent().anchoredPosition = {0, limit};
  };
  if (limitedRangeTop != kNoLimit && offset < limitedRangeTop) holdAt(limitedRangeTop);
  if (limitedRangeBottom != kNoLimit && offset > limitedRangeBottom) holdAt(limitedRangeBottom);
  // The scroll view reports its first position unasked; cells wait for the first reload.
  if (inited) ShowBandAt(offset);
  if (m_delegate) m_delegate->OnScrollChanged(GetOffset());
}

void UITableView::ShowBandAt(float offset) {
  if (Approximately(offset, offsetY)) return;
  offsetY = offset;
  const Row from = IndexFromOffset(offset);
  const int to = IndexFromOffset(offset + BandHeight()).index;
  // Reached when Count is 0, as the last index is then 0 - 1.
  if (from.index == kNoIndex) return;
  RemoveUnvisibleCells(from.index, to);
  ShowVisibleCells(from, to);
}

void UITableView::RemoveUnvisibleCells(int from, int to) {
  const auto parkWhere = [&](auto isOutOfSight) {
    // The loop needs a copy, because MoveCellOutOfSight erases from usedCells.
    const Cells placed = usedCells;
    for (const auto& cell : std::views::reverse(placed)) {
      if (isOutOfSight(cell->index)) MoveCellOutOfSight(*cell);
    }
  };
  parkWhere([&](int index) { return index < from; });
  parkWhere([&](int index) { return index > to; });
}

void UITableView::ShowVisibleCells(Row from, int to) {
  minIndex = from.index;
  maxIndex = to;
  // Nothing is left to extend from after a reload or a jump past all placed cells, so the whole
  // band is placed from the row's own offset.
  if (usedCells.empty()) return PlaceDownward(from, to);

  const UITableViewCell& head = *HeadCellInSight();
  float y = head.node().anchoredPosition.y;
  // Grows upward from the first placed cell: with row 5 at y -400, a row 4 of height 80 goes to
  // -320. An index without a cell takes up no room.
  for (int index = head.index - 1; index >= from.index; --index) {
    if (PlaceCell({index, y + HeightOf(index)})) y += HeightOf(index);
  }
  const UITableViewCell& tail = *TailCellInSight();
  PlaceDownward({tail.index + 1, tail.node().anchoredPosition.y - HeightOf(tail.index)}, to);
}

void UITableView::PlaceDownward(Row from, int to) {
  for (Row row = from; row.index <= to; ++row.index) {
    if (PlaceCell(row)) row.y -= HeightOf(row.index);
  }
}

bool UITableView::PlaceCell(Row row) {
  UITableViewCell* cell = m_datasource->CellForIndex(*this, row.index);
  if (!cell) return false;
  // Listeners of eventCellWillAppear run inside this call, before the cell gets its new position.
  InsertCellAtIndex(*cell, row.index);
  cell->node().anchoredPosition = {0, row.y};
  return true;
}

void UITableView::InsertCellAtIndex(UITableViewCell& cell, int index) {
  cell.index = index;
  cell.node().SetParent(&rcContent(), /*keepWorldPlacement=*/false);
  cell.node().SetActive(true);
  eventCellWillAppear.Raise(cell);
  // HeadCellInSight and TailCellInSight rely on this order, as rows are also added above the head.
  usedCells.insert(std::ranges::lower_bound(usedCells, index, {}, IndexOf), cell);
}

void UITableView::MoveCellOutOfSight(UITableViewCell& cell) {
  cell.index = UITableViewCell::kParked;
  cell.node().SetActive(false);
  cell.node().SetParent(nullptr, /*keepWorldPlacement=*/false);
  // Listeners get a cell that is already inactive, without a parent and with index -1, though
  // usedCells still lists it.
  eventCellWillDisappear.Raise(cell);
  unUsedCells.emplace_back(cell);
  std::erase(usedCells, &cell);
}

}  // namespace patience
