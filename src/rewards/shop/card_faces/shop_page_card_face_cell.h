#pragma once

#include "rewards/shop/shop_card_face.h"

namespace patience {

/// One card in the shop's grid: its face in the shown grade, or a lock while it lacks that grade.
class ShopPageCardFaceCell final : public Component {
 public:
  struct View {
    Ref<ShopCardFace> m_shopCardFace;
    Ref<Node> m_goLock;
  };

  explicit ShopPageCardFaceCell(View view) : m_view(std::move(view)) {}

  void SetFaceData(int nCardNumber, int grade);

 private:
  View m_view;
};

}  // namespace patience
