/*
 * Lays out a list by arithmetic on one item size, which Init reads from the template, so no
 * question needs a walk over the items.
 */
#include "framework/lists/simple_list_view.h"

#include "framework/lists/list_item_view.h"

namespace patience::Halvo {

void USimpleListView::Init() {
  IUListView::Init();
  itemSize = itemView->GetItemSize(-1);
}

int USimpleListView::GetMaxShowItemNum() const {
  // The extra item covers a partly scrolled view: 250 long with a step of 100, scrolled by 60, it
  // spans 60 to 310 and touches 4 items, not 3.
  return static_cast<int>(std::ceil(Along(scrollRectSize) / Step())) + 1;
}

int USimpleListView::GetStartIndex() const {
  return StartWithinData(static_cast<int>(Scrolled() / Step()));
}

Vec2 USimpleListView::GetContentSize() const {
  return ContentOfLength(LineLength(itemSize, lstCount));
}

Vec2 USimpleListView::GetItemAnchorPos(int index) const {
  return PlaceInLine(itemSize, Step() * index, alignment);
}

void USimpleListView::AdjustViewportSize(Vec2 contentSize) {
  if (alignment != Alignment::Mid || !viewPort) return;
  if (contentSize.x >= scrollRectSize.x && contentSize.y >= scrollRectSize.y) return;
  viewPort->SetSize(contentSize);
  viewPort->anchoredPosition = contentSize * Vec2(-0.5f, 0.5f);
}

}  // namespace patience::Halvo
