#pragma once

#include "rewards/shop/shop_card_face.h"

namespace patience {

/// One card in the shop's grid: its face in the shown grade, or a lock while it lacks that grade.
class ShopPageCardFaceCell final : public Component {
 public:
  ShopPageCardFaceCell(ShopCardFace& card, Node& lock) : m_shopCardFace(card), m_goLock(lock) {}

  void SetFaceData(int nCardNumber, int grade);

 private:
  Ref<ShopCardFace> m_shopCardFace;
  Ref<Node> m_goLock;
};

}  // namespace patience
