/*
 * Builds a world card from four sprite layers and dresses it from a CardInfo. BuildCardLimit
 * positions the layers, and the constructor then records where the number and small suit sit.
 * SetCardInfo refreshes sprites, colour, scale and offsets from those recorded places.
 */
#include "shell/cards/card_limit.h"

#include "data/storage/player_storage_mgr.h"
#include "shell/cards/card_helper.h"
#include "shell/cards/card_layout.h"

namespace patience {
namespace {

// BuildCardLimit enlarges the small suit by 1 / 0.62, so this scale draws it at 0.5 / 0.62, about
// 0.81 of its natural size.
constexpr float kSmallSuitScale = 0.5f;
constexpr float kLargePrintSmallSuitScale = 0.62f;
constexpr float kLargePrintShift = -0.01f;

SpriteRenderer& AddLayer(Node& card, const card_layout::Box& box) {
  Node& layer = card.AddChild();
  layer.anchoredPosition = Vec2(box.x, box.y) / SpriteRenderer::kPixelsPerUnit;
  return layer.Add<SpriteRenderer>();
}

}  // namespace

CardLimit::CardLimit(View view)
    : m_view(std::move(view)),
      m_numberPlace(m_view.numSR->node().anchoredPosition),
      m_smallSuitPlace(m_view.suitSR1->node().anchoredPosition) {}

void CardLimit::SetSortingOrder(int order) {
  if (std::exchange(mSortingOrder, order) != order) ApplySortingOrder();
}

void CardLimit::ApplySortingOrder() {
  m_view.cardSR->sortingOrder = mSortingOrder;
  // The marks take the next order up, so overlapping cards need orders at least 2 apart to keep
  // one card's marks from tying with the next card's background.
  m_view.numSR->sortingOrder = m_view.suitSR1->sortingOrder = m_view.suitSR2->sortingOrder =
      mSortingOrder + 1;
}

void CardLimit::SetCardInfo(const CardInfo& info) {
  // No shortcut for an equal card: equality ignores grade and print, so a mere change of face
  // would be missed.
  mCardInfo = info;
  RefreshInfo();
}

void CardLimit::RefreshInfo() {
  node().name = mCardInfo.NodeName();
  m_view.cardSR->sprite = CardHelper::GetCardFrontBGSprite(mCardInfo);
  m_view.numSR->sprite = CardHelper::GetCardNumberSprite(mCardInfo);
  m_view.numSR->color = CardHelper::GetCardNumColor(mCardInfo);
  m_view.suitSR1->sprite = CardHelper::GetCardSuitSprite(mCardInfo, false);
  m_view.suitSR2->sprite = CardHelper::GetCardSuitSprite(mCardInfo, true);

  // Read afresh on each refresh; a changed setting shows after the next SetCardInfo.
  const bool large = PlayerStorageMgr::S().isLargerTextCard();
  const float shift = large ? kLargePrintShift : 0;
  m_view.suitSR1->node().SetScale(large ? kLargePrintSmallSuitScale : kSmallSuitScale);
  // Offsets start from the recorded places, so repeated refreshes do not add up. The small suit
  // shifts on both axes, the number on y alone.
  m_view.suitSR1->node().anchoredPosition = m_smallSuitPlace + shift;
  m_view.numSR->node().anchoredPosition = m_numberPlace + Vec2(0, shift);
}

Node& BuildCardLimit(Node& parent) {
  Node& card = parent.AddChild("CardLimit");
  auto& face = card.Add<SpriteRenderer>();
  auto& number = AddLayer(card, card_layout::kRank);
  auto& smallSuit = AddLayer(card, card_layout::kSmallSuit);
  smallSuit.pixelsPerUnit *= kLargePrintSmallSuitScale;  // so at that scale it has its natural size
  // Added after the number and small suit are placed, because the constructor reads their
  // positions.
  card.Add<CardLimit>(CardLimit::View{
      .cardSR = face,
      .numSR = number,
      .suitSR1 = smallSuit,
      .suitSR2 = AddLayer(card, card_layout::kBigSuit),
  });
  return card;
}

}  // namespace patience
