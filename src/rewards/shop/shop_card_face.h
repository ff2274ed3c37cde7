#pragma once

#include "shell/cards/card_images.h"
#include "shell/cards/card_info.h"

namespace patience {

/// A card in the shop, the bag or the reveal. Set the fields, then `Reload`.
class ShopCardFace final : public Component {
 public:
  explicit ShopCardFace(CardImages images) : m_images(std::move(images)) {}

  CardInfo cardInfo;
  bool showBack = false;

  void Reload();

 private:
  CardImages m_images;
};

ShopCardFace& BuildShopCardFace(Node& parent, const Place& place);

}  // namespace patience
