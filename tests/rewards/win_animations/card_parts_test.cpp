#include "rewards/win_animations/card_parts.h"

#include <gtest/gtest.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/flatten.h"

namespace patience {
namespace {

using choreography::Pose;

constexpr int kSide = 240;

/// A card's bitmap at one pixel to the unit: opaque but for its rounded corners and a rim that
/// lets half through, and shaded across so that a part drawn from the wrong place shows.
BitmapPtr Paper() {
  const glm::ivec2 size(card_layout::kCard.width, card_layout::kCard.height);
  auto bitmap = std::make_shared<Bitmap>(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int edge = std::min({x, y, size.x - 1 - x, size.y - 1 - y});
      const bool corner = std::min(x, size.x - 1 - x) + std::min(y, size.y - 1 - y) < 4;
      const std::uint32_t alpha = corner ? 0 : edge == 0 ? 128 : 255;
      const std::uint32_t shade = (x * 3 + y * 2) % 256 * alpha / 255;
      bitmap->pixels[y * size.x + x] = alpha << 24 | shade << 16 | alpha / 2 << 8 | alpha / 3;
    }
  }
  return bitmap;
}

void Add(DrawList& list, const BitmapPtr& bitmap, const std::vector<CardPart>& parts, Color color) {
  for (const CardPart& part : parts) {
    Quad& quad = list.emplace_back(Quad{.bitmap = bitmap, .clip = {0, 0, kSide, kSide}});
    for (int i = 0; i < 4; ++i) {
      quad.corners[i] = {
          part.points[i] + Vec2(kSide / 2), {part.uvs[i].x, 1 - part.uvs[i].y}, color};
    }
  }
}

// Leaving out what the card in front hides, or what a card hides of its own shadow, must not
// change a pixel; and it should leave out most of what is hidden.
TEST(CardParts, WhatIsLeftOutIsHiddenAndTheRestIsDrawnOnce) {
  struct Case {
    const char* name;
    Pose back, front;
    float leastHiddenShare;
    Color backColor = kWhite;
    size_t mostPartsNotUnder = 4;  // of the back
  };
  const Color shadow = kBlack.WithAlpha(0.22f);
  const Pose rolled = Pose(1.1f).Roll(0.07f).Move(10, -5);
  const Pose upright = Pose().Move(10, -5);
  const Pose tilted = Pose(1.4f).Yaw(0.13f).Pitch(0.08f).Move(0, 0, 400);
  const Pose steep = Pose(1.2f).Pitch(0.15f).Move(0, 0, 200);  // drawn in parts, it would bend
  const Case cases[] = {
      {"a card's shadow", rolled.Move(2, -4), rolled, 0.75f, shadow},
      {"a shadow whose side away from the light lies under the card", upright.Move(4, -6), upright,
       0.75f, shadow, 2},
      {"a shadow as near as the game's", upright.Move(2, -4), upright, 0.75f, shadow, 3},
      {"the shadow of a card that leans back", tilted.Move(2, -4), tilted, 0.5f, shadow},
      {"the shadow of a card that leans far back", steep.Move(2, -4), steep, 0.5f, shadow, 3},
      {"fanned", Pose().Roll(0.02f).Move(-12, 0), Pose().Roll(-0.01f).Move(4, 2), 0.4f},
      {"stacked face down", Pose().Yaw(0.5f).Move(0, 3), Pose().Yaw(0.5f), 0.8f},
      {"far apart", Pose(), Pose().Move(90, 0), 0},
      {"in front but edgewise", Pose(), Pose().Yaw(0.25f), 0},
  };
  const BitmapPtr paper = Paper();
  const Rect card = RectOf(card_layout::kCard);
  const Rect opaque = Rect::Between(card.Min() + 2.f, card.Max() - 2.f);  // a pixel beyond the rim
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect hidden = HiddenPart(c.back, c.front, opaque);
    EXPECT_GE(hidden.IsEmpty() ? 0 : hidden.width * hidden.height / (card.width * card.height),
              c.leastHiddenShare);
    const auto notUnder =
        PartsNotUnder(c.back, hidden, c.front, OpaqueRuns(*paper), {paper->width, paper->height},
                      /*frontWhole=*/true);
    EXPECT_LE(notUnder.size(), c.mostPartsNotUnder);
    DrawList whole, inParts, withoutWhatIsUnder;
    Add(whole, paper, PartsAround(c.back, {}), c.backColor);
    Add(inParts, paper, PartsAround(c.back, hidden), c.backColor);
    Add(withoutWhatIsUnder, paper, notUnder, c.backColor);
    for (DrawList* list : {&whole, &inParts, &withoutWhatIsUnder}) {
      Add(*list, paper, PartsAround(c.front, {}), kWhite);
    }
    const Bitmap expected = RenderToBitmap(whole, kSide, kSide);
    for (const DrawList* list : {&inParts, &withoutWhatIsUnder}) {
      const Bitmap seen = RenderToBitmap(*list, kSide, kSide);
      for (size_t i = 0; i < seen.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
          const int difference =
              int(seen.pixels[i] >> shift & 255) - int(expected.pixels[i] >> shift & 255);
          ASSERT_LE(std::abs(difference), 2) << "pixel " << i % kSide << "," << i / kSide;
        }
      }
    }
  }
}

// A card baked over its shadow, drawn as one quad, looks as the shadow drawn under the card does.
TEST(CardParts, ACardOverItsShadowLooksAsTheTwoDrawnApart) {
  const Vec2 offset{2, -4};
  const float alpha = 0.22f, steps = 4;
  const BitmapPtr paper = Paper();
  auto table = std::make_shared<Bitmap>(1, 1);
  table->pixels[0] = 0xffc0d0e0;
  const glm::ivec2 size(paper->width, paper->height);
  for (const Pose& pose : {Pose().Move(10.3f, -5.6f), Pose(0.9f).Roll(0.07f).Move(-7, 3),
                           Pose(1.3f).Roll(-0.3f).Move(0, 0, 200)}) {
    const auto shift = ShadowShift(pose, offset, size);
    ASSERT_TRUE(shift);
    auto [bitmap, at] = WithShadow(*paper, *paper, glm::round(*shift * steps) / steps, alpha);
    const Rect whole = WholeAround(size, {bitmap.width, bitmap.height}, at);
    DrawList apart, baked;
    for (DrawList* list : {&apart, &baked}) {  // a light table, on which the shadow shows
      list->push_back(Quad{.bitmap = table, .clip = {0, 0, kSide, kSide}});
      const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int i = 0; i < 4; ++i)
        list->back().corners[i] = {corners[i] * float(kSide), corners[i], kWhite};
    }
    Add(apart, paper, PartsAround(pose.Move(offset), {}), kBlack.WithAlpha(alpha));
    Add(apart, paper, PartsAround(pose, {}), kWhite);
    Add(baked, std::make_shared<const Bitmap>(std::move(bitmap)), PartsAround(pose, {}, whole),
        kWhite);
    const Bitmap expected = RenderToBitmap(apart, kSide, kSide);
    const Bitmap seen = RenderToBitmap(baked, kSide, kSide);
    // Only along the card's outline may they differ a little: there the window blends the rim of
    // the card's bitmap with what lies past it, which is the shadow in one and nothing in the
    // other. A shadow out of place would differ by all its darkness, over its length.
    int most = 0, far = 0;
    for (size_t i = 0; i < seen.pixels.size(); ++i) {
      int difference = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        difference = std::max(difference, std::abs(int(seen.pixels[i] >> shift & 255) -
                                                   int(expected.pixels[i] >> shift & 255)));
      }
      most = std::max(most, difference);
      far += difference > 8;
    }
    const float outline = 2 * (card_layout::kCard.width + card_layout::kCard.height) *
                          pose.Magnification() * std::sqrt(2.f);  // a slanting edge crosses more
    EXPECT_LT(most, alpha * 255 * 0.8f) << pose.at.x;
    EXPECT_LE(far, outline) << pose.at.x;
  }
  // Leaning out of the stage's plane, a card's shadow is no longer its picture moved.
  EXPECT_FALSE(ShadowShift(Pose().Yaw(0.1f), offset, size));
  EXPECT_FALSE(ShadowShift(Pose().Pitch(0.02f), offset, size));
}

}  // namespace
}  // namespace patience
