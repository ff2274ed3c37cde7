#pragma once

#include "engine/scene/sprite_renderer.h"
#include "shell/cards/card_info.h"

namespace patience {

/// A card face that only shows itself, in four sprite layers.
class CardLimit final : public Component {
 public:
  struct View {
    Ref<SpriteRenderer> cardSR, numSR, suitSR1, suitSR2;
  };

  explicit CardLimit(View view);

  /// The background's; the marks on it are one higher.
  int SortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order);
  const CardInfo& GetCardInfo() const { return mCardInfo; }
  void SetCardInfo(const CardInfo& info);

 private:
  void OnCreate() override { mSortingOrder = m_view.cardSR->sortingOrder; }
  void OnFirstFrame() override { ApplySortingOrder(); }
  void ApplySortingOrder();
  void RefreshInfo();

  View m_view;
  Vec2 m_numberPlace;  // as the template has them
  Vec2 m_smallSuitPlace;
  CardInfo mCardInfo;
  int mSortingOrder = 0;
};

/// A card of the world, 0.64 by 0.87 units.
Node& BuildCardLimit(Node& parent);

}  // namespace patience
