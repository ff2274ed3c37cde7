/*
 * Builds a card from a front image with three marks above it, and switches it between face and
 * back. The marks are anchored by fractions of the card, so they follow its size. ShowFace and
 * ShowBack reuse the same front image and toggle the marks.
 */
#include "shell/cards/card_images.h"

#include "engine/ui/kit/kit.h"
#include "shell/cards/card_helper.h"
#include "shell/cards/card_info.h"
#include "shell/cards/card_layout.h"

namespace patience {
namespace {

constexpr Vec2 kCardSize{card_layout::kCard.width, card_layout::kCard.height};

Image& AddMark(Node& card, const card_layout::Box& box) {
  const Rect area = Rect::Around({box.x, box.y}, {box.width, box.height});
  // Shifts from a centred origin to fractions from 0 to 1: kRank spans x from -29 to 3, which on a
  // width of 64 becomes about 0.05 to 0.55.
  return kit::Group(card, {area.Min() / kCardSize + 0.5f, area.Max() / kCardSize + 0.5f})
      .Add<Image>();
}

void ShowMarks(const CardImages& images, bool shown) {
  for (const auto& mark : {images.number, images.smallSuit, images.bigSuit}) {
    mark->node().SetActive(shown);
  }
}

}  // namespace

void CardImages::ShowFace(const CardInfo& card) const {
  // The marks may still be hidden by an earlier ShowBack.
  ShowMarks(*this, true);
  front->sprite = CardHelper::GetCardFrontBGSprite(card);
  number->sprite = CardHelper::GetCardNumberSprite(card);
  number->color = CardHelper::GetCardNumColor(card);
  smallSuit->sprite = CardHelper::GetCardSuitSprite(card, false);
  bigSuit->sprite = CardHelper::GetCardSuitSprite(card, true);
}

void CardImages::ShowBack(const Sprite& back) const {
  ShowMarks(*this, false);
  front->sprite = back;
}

Place CardPlace(float x, float y, float width) {
  // Keeps the 64 by 87 proportions: a width of 128 gives a height of 174.
  return place::Center(x, y, width, width * kCardSize.y / kCardSize.x);
}

CardImages BuildCardImages(Node& parent, const Place& place) {
  Node& card = kit::Group(parent, place, "Card");
  // Follows the field order of CardImages; braces evaluate from left to right, so the marks are
  // also created in that order.
  return {card.Add<Image>(), AddMark(card, card_layout::kRank),
          AddMark(card, card_layout::kSmallSuit), AddMark(card, card_layout::kBigSuit)};
}

}  // namespace patience
