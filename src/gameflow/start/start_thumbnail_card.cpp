/*
 * Shows a small card face for previews. The builder creates the card's images and adds the
 * component to the front image's node.
 */
#include "gameflow/start/start_thumbnail_card.h"

#include "shell/cards/card_helper.h"
#include "shell/cards/card_info.h"

namespace patience {

void StartThumbnailCard::RefreshCardSprite(Spider::CardDefine::Suit eSuit,
                                           Spider::CardDefine::Value eValue, int nGrade) {
  CardInfo card = CardHelper::GenerateCardInfoResForSpider(eValue, eSuit);
  // The generated card brings its own grade. The value -1 keeps it, and any other replaces it
  // before the face is shown.
  if (nGrade != kCurrentGrade) card.cardGrade = nGrade;
  m_images.ShowFace(card);
}

void StartThumbnailCard::SetShaderGrey() {
  m_images.number->grey = m_images.smallSuit->grey = m_images.bigSuit->grey = true;
}

StartThumbnailCard& BuildStartThumbnailCard(Node& parent, const Place& place) {
  const CardImages images = BuildCardImages(parent, place);
  return images.front->node().Add<StartThumbnailCard>(images);
}

}  // namespace patience
