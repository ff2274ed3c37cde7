#pragma once

#include "engine/ui/image.h"
#include "engine/ui/kit/place.h"

namespace patience {

struct CardInfo;

/// The four images that draw a card on a screen, at any size.
struct CardImages {
  Ref<Image> front, number, smallSuit, bigSuit;

  void ShowFace(const CardInfo& card) const;
  void ShowBack(const Sprite& back) const;
};

/// The place of a card that is so wide.
Place CardPlace(float x, float y, float width);
/// The front's node is the card's own, and the other images are below it.
CardImages BuildCardImages(Node& parent, const Place& place);

}  // namespace patience
