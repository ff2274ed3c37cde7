#pragma once

#include "framework/lists/list_view.h"

namespace patience::Halvo {

/// A recycling list in a single row or column, whose template tells the size of each item.
class USimpleDiffSizeListView : public IUListView {
 public:
  Alignment alignment = Alignment::Left;

  int GetMaxShowItemNum() const override;
  Vec2 GetContentSize() const override { return ContentOfLength(LengthOfFirst(lstCount)); }
  Vec2 GetItemAnchorPos(int index) const override;
  int GetStartIndex() const override;
  Vec2 GetItemSize(int index) const override;

 private:
  /// An item's length with its spacing.
  float Step(int index) const { return Along(GetItemSize(index) + spacing); }
  float LengthOfFirst(int count) const;
};

}  // namespace patience::Halvo
