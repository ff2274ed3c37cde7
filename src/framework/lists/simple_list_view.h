#pragma once

#include "framework/lists/list_view.h"

namespace patience::Halvo {

/// A recycling list of items of one size in a single row or column.
class USimpleListView : public IUListView {
 public:
  /// `Mid` also centres a list that is shorter than its view, by shrinking `viewPort`.
  Alignment alignment = Alignment::Left;

  int GetMaxShowItemNum() const override;
  Vec2 GetContentSize() const override;
  Vec2 GetItemAnchorPos(int index) const override;
  int GetStartIndex() const override;
  Vec2 GetItemSize(int /*index*/) const override { return itemSize; }

 protected:
  void Init() override;
  void AdjustViewportSize(Vec2 contentSize) override;
  void HideNonuseableItems() override { HideItemsFrom(GetCurrentShowItemNum()); }

 private:
  float Step() const { return Along(itemSize + spacing); }

  Vec2 itemSize{1, 1};
};

}  // namespace patience::Halvo
