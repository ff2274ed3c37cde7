/*
 * Builds a card's images and hangs on the front's node a component that, at Reload, shows the
 * selected back or the card's face.
 */
#include "rewards/shop/shop_card_face.h"

#include "data/progress/data_manager.h"

namespace patience {

void ShopCardFace::Reload() {
  if (showBack) {
    m_images.ShowBack(DataManager::S().GetSelectedCardBackSprite());
  } else {
    m_images.ShowFace(cardInfo);
  }
}

ShopCardFace& BuildShopCardFace(Node& parent, const Place& place) {
  const CardImages images = BuildCardImages(parent, place);
  return images.front->node().Add<ShopCardFace>(images);
}

}  // namespace patience
