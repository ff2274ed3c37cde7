/*
 * Lays out items of differing sizes by adding up their steps, anew at each query.
 */
#include "framework/lists/simple_diff_size_list_view.h"

#include "framework/lists/list_item_view.h"

namespace patience::Halvo {

Vec2 USimpleDiffSizeListView::GetItemSize(int index) const { return itemView->GetItemSize(index); }

float USimpleDiffSizeListView::LengthOfFirst(int count) const {
  float length = 0;
  for (int index = 0; index < count; ++index) length += Step(index);
  return length;
}

int USimpleDiffSizeListView::GetMaxShowItemNum() const {
  const int start = GetStartIndex();
  int end = start;
  for (float length = 0; end < lstCount && length < Along(scrollRectSize); ++end) {
    length += Step(end);
  }
  // One more than fills the view, for the item cut off at the start: steps of 200 in a view of 500
  // give 3 + 1.
  return end - start + 1;
}

int USimpleDiffSizeListView::GetStartIndex() const {
  float reach = IsVertical() ? spacing.y : -spacing.x;
  for (int index = 0; index < lstCount; ++index) {
    reach += Step(index);
    // Scrolled by 150 vertically, with a spacing of 10 and steps of 110, the start is index 1: 120
    // falls short, 230 does not.
    if (reach > Scrolled()) return index;
  }
  return 0;
}

Vec2 USimpleDiffSizeListView::GetItemAnchorPos(int index) const {
  // Here the spacing comes before each item, the first one too.
  return PlaceInLine(GetItemSize(index), LengthOfFirst(index) + Along(spacing), alignment);
}

}  // namespace patience::Halvo
