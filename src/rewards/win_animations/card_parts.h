#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rewards/win_animations/choreography/pose.h"
#include "shell/cards/card_layout.h"

// A card of the win animations need not be drawn where the card in front of it hides it, nor its
// shadow under itself. These find what is hidden, and the parts that are left to draw.

namespace patience {

inline Rect RectOf(const card_layout::Box& box) {
  return Rect::Around({box.x, box.y}, {box.width, box.height});
}

/// A quad to draw: where its corners are seen on the stage, and where they lie on the bitmap in
/// fractions from its bottom left. The corners go round from the bottom left, up first.
struct CardPart {
  std::array<Vec2, 4> points, uvs;
};

/// The part `part` of a bitmap that covers `whole`, both in card units.
CardPart PartOf(const choreography::Pose& pose, const Rect& whole, const Rect& part);

/// What of the card `back`, in card units, surely lies under the opaque rectangle `opaque` of the
/// card `front`, as the window draws the two: each quad as the triangles 0-1-2 and 0-2-3 of its
/// corners, over each of which the bitmap is stretched evenly. Empty when little or nothing does,
/// as when the front is seen edgewise.
Rect HiddenPart(const choreography::Pose& back, const choreography::Pose& front,
                const Rect& opaque);

/// The rectangles, in card units, that cover `whole` but for `hidden`: all of it when that is
/// empty. `whole` is the card's, or that of a bitmap which reaches past it.
std::vector<Rect> RimsAround(const Rect& hidden, const Rect& whole = RectOf(card_layout::kCard));

/// What covers the bitmap drawn over `whole` but for `hidden`: all of it when that is empty. Where
/// the card is seen in perspective, the parts bend its picture a little.
std::vector<CardPart> PartsAround(const choreography::Pose& pose, const Rect& hidden,
                                  const Rect& whole = RectOf(card_layout::kCard));

/// Like `PartsAround`, without the parts that surely lie under the card `front`, whose bitmap of
/// `paperSize` pixels has these opaque runs (`OpaqueRuns`). So a card's shadow leaves out the thin
/// rims on the side away from the light, which its rounded corners keep out of `hidden`. A front
/// drawn in parts bends its picture, which takes a margin; one drawn `frontWhole` needs none.
std::vector<CardPart> PartsNotUnder(const choreography::Pose& back, const Rect& hidden,
                                    const choreography::Pose& front,
                                    const std::vector<glm::ivec2>& runs, glm::ivec2 paperSize,
                                    bool frontWhole = false);

/// How far the shadow of a card of `paperSize` pixels, cast `offset` away on the stage, lies from
/// the card within the card's own bitmap: in pixels, right and down. Nothing for a card that leans
/// out of the stage's plane, whose shadow is not its picture moved.
std::optional<Vec2> ShadowShift(const choreography::Pose& pose, Vec2 offset, glm::ivec2 paperSize);

/// In card units, what a bitmap of `size` pixels covers when the card's bitmap of `paperSize` lies
/// within it at `at`, as one with the card's shadow does.
Rect WholeAround(glm::ivec2 paperSize, glm::ivec2 size, glm::ivec2 at);

/// How far a card's picture strays from a parallelogram, in stage units.
float Slant(const choreography::Pose& pose);

}  // namespace patience
