/*
 * Shows a card that has reached the asked grade or a higher one, and a lock for any other,
 * including a number without card data.
 */
#include "rewards/shop/card_faces/shop_page_card_face_cell.h"

#include "shell/cards/card_helper.h"

namespace patience {

void ShopPageCardFaceCell::SetFaceData(int nCardNumber, int grade) {
  const auto card = CardHelper::Num2CardInfoForShopCardFace(nCardNumber);
  const bool reached = card && grade > 0 && card->cardGrade >= grade;
  m_view.m_goLock->SetActive(!reached);
  m_view.m_shopCardFace->node().SetActive(reached);
  if (!reached) return;
  m_view.m_shopCardFace->cardInfo = *card;
  // A card that has reached grade 3 is still drawn in grade 2 when that is shown.
  m_view.m_shopCardFace->cardInfo.cardGrade = grade;
  m_view.m_shopCardFace->Reload();
}

}  // namespace patience
