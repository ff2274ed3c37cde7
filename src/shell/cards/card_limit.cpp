#include "shell/cards/card_limit.h"

#include "data/storage/player_storage_mgr.h"
#include "shell/cards/card_helper.h"
#include "shell/cards/card_layout.h"

namespace patience {
namespace {

constexpr float kSmallSuitScale = 0.5f;
constexpr float kLargePrintSmallSuitScale = 0.62f;
constexpr float kLargePrintShift = -0.01f;

SpriteRenderer& AddLayer(Node& card, const card_layout::Box& box) {
  Node& layer = card.AddChild();
  layer.anchoredPosition = Vec2(box.x, box.y) / SpriteRenderer::kPixelsPerUnit;
  return layer.Add<SpriteRenderer>();
}

}  // namespace

CardLimit::CardLimit(SpriteRenderer& card, SpriteRenderer& number, SpriteRenderer& smallSuit,
                     SpriteRenderer& bigSuit)
    : cardSR(card),
      numSR(number),
      suitSR1(smallSuit),
      suitSR2(bigSuit),
      m_numberPlace(number.node().anchoredPosition),
      m_smallSuitPlace(smallSuit.node().anchoredPosition) {}

void CardLimit::SetSortingOrder(int order) {
  if (std::exchange(mSortingOrder, order) != order) ApplySortingOrder();
}

void CardLimit::ApplySortingOrder() {
  cardSR->sortingOrder = mSortingOrder;
  numSR->sortingOrder = suitSR1->sortingOrder = suitSR2->sortingOrder = mSortingOrder + 1;
}

void CardLimit::SetCardInfo(const CardInfo& info) {
  mCardInfo = info;
  RefreshInfo();
}

void CardLimit::RefreshInfo() {
  node().name = mCardInfo.NodeName();
  cardSR->sprite = CardHelper::GetCardFrontBGSprite(mCardInfo);
  numSR->sprite = CardHelper::GetCardNumberSprite(mCardInfo);
  numSR->color = CardHelper::GetCardNumColor(mCardInfo);
  suitSR1->sprite = CardHelper::GetCardSuitSprite(mCardInfo, false);
  suitSR2->sprite = CardHelper::GetCardSuitSprite(mCardInfo, true);

  const bool large = PlayerStorageMgr::S().isLargerTextCard();
  const float shift = large ? kLargePrintShift : 0;
  suitSR1->node().SetScale(large ? kLargePrintSmallSuitScale : kSmallSuitScale);
  suitSR1->node().anchoredPosition = m_smallSuitPlace + shift;
  numSR->node().anchoredPosition = m_numberPlace + Vec2(0, shift);
}

Node& BuildCardLimit(Node& parent) {
  Node& card = parent.AddChild("CardLimit");
  auto& face = card.Add<SpriteRenderer>();
  auto& number = AddLayer(card, card_layout::kRank);
  auto& smallSuit = AddLayer(card, card_layout::kSmallSuit);
  smallSuit.pixelsPerUnit *= kLargePrintSmallSuitScale;  // so at that scale it has its natural size
  card.Add<CardLimit>(face, number, smallSuit, AddLayer(card, card_layout::kBigSuit));
  return card;
}

}  // namespace patience
