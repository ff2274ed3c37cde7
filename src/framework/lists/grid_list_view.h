#pragma once

#include "framework/lists/list_view.h"

namespace patience::Halvo {

/// A recycling list of items of one size, in rows or columns from the top left.
class UGridListView : public IUListView {
 public:
  /// Items in a row and in a column; 0 for as many as fit.
  int m_MaxRow = 0;
  int m_MaxCol = 0;

  /// Glides toward the item.
  void Jump2Index(int index) override;
  int GetMaxShowItemNum() const override;
  Vec2 GetContentSize() const override;
  Vec2 GetItemAnchorPos(int index) const override;
  int GetStartIndex() const override;
  Vec2 GetItemSize(int /*index*/) const override { return itemSize; }

 protected:
  void Init() override;

 private:
  /// The items side by side across the direction of scrolling.
  int Abreast() const { return IsVertical() ? numPerRow : numPerColumn; }

  int numPerRow = 1;
  int numPerColumn = 1;
  Vec2 itemSize{1, 1};
};

}  // namespace patience::Halvo
