/*
 * Compares pairs of draw lists and checks the functions that tell how much of a picture changed,
 * how much is drawn in an area, and how much of the back stays. Solid and At build quads from
 * one-pixel bitmaps on a picture of 64 by 64; the tests then edit or replace a list and compare
 * the rectangle, pixel count or number of leading quads that comes back. The first test also
 * renders both lists, so the damage is held against real pixels as well as the table.
 */
#include "engine/draw/damage.h"

#include <gtest/gtest.h>

namespace patience {
namespace {

constexpr int kSide = 64;

BitmapPtr Solid(std::uint32_t pixel) {
  auto bitmap = std::make_shared<Bitmap>(1, 1);
  bitmap->pixels[0] = pixel;
  return bitmap;
}

// Corners run bottom left, top left, top right, bottom right, and the uvs follow the same order.
// The clip is the whole picture; a test that needs a narrower one sets it afterwards.
Quad At(const BitmapPtr& bitmap, const Rect& rect, Color color = kWhite) {
  Quad quad{.bitmap = bitmap, .clip = {0, 0, kSide, kSide}};
  const Vec2 points[] = {
      {rect.x, rect.y + rect.height}, rect.Min(), {rect.x + rect.width, rect.y}, rect.Max()};
  const Vec2 uvs[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i) quad.corners[i] = {points[i], uvs[i], color};
  return quad;
}

struct Change {
  const char* name;
  std::function<void(DrawList&)> edit;
  Rect expected;  // the damage
};

// Whatever changed, the pixels outside the damage must come out as they were; and the damage
// should hold no more than the change.
TEST(Damage, BoundsEveryPixelThatAChangeAltersAndNoMore) {
  const BitmapPtr red = Solid(0xFFFF0000), glass = Solid(0x80008000), blue = Solid(0xFF0000FF);
  const DrawList before = {At(blue, {0, 0, kSide, kSide}), At(red, {4, 4, 10, 10}),
                           At(glass, {8, 8, 10, 10}), At(red, {40, 40, 6, 6}),
                           At(red, {40, 40, 6, 6})};
  // Reordering damages only some of the quads involved. Of two that swap places one is enough,
  // since their overlap lies within it. When the last quad goes behind, the red one from 4 to 14
  // and the glass from 8 to 18 give 4 to 18.
  const Change changes[] = {
      {"nothing", [](DrawList&) {}, {}},
      {"a move",
       [](DrawList& l) {
         l[1] = At(l[1].bitmap, {20, 4, 10, 10});
       },
       {4, 4, 26, 10}},
      {"a quad less", [](DrawList& l) { l.erase(l.begin() + 2); }, {8, 8, 10, 10}},
      {"a quad more",
       [&](DrawList& l) {
         l.push_back(At(glass, {30, 2, 5, 5}));
       },
       {30, 2, 5, 5}},
      {"a tint", [](DrawList& l) { l[2].corners[0].color = kBlack; }, {8, 8, 10, 10}},
      {"a clip",
       [](DrawList& l) {
         // The damage is the quad's old and new extent together, not just the strip from 12 to 18
         // that disappears.
         l[2].clip = {0, 0, 12, kSide};
       },
       {8, 8, 10, 10}},
      {"two that swap places", [](DrawList& l) { std::swap(l[1], l[2]); }, {4, 4, 10, 10}},
      {"two equal ones swapped", [](DrawList& l) { std::swap(l[3], l[4]); }, {}},
      {"the front one to the back",
       [](DrawList& l) { std::rotate(l.begin() + 1, l.end() - 1, l.end()); },
       {4, 4, 14, 14}},
  };
  for (const auto& [name, edit, expected] : changes) {
    SCOPED_TRACE(name);
    DrawList after = before;
    edit(after);
    const Rect damage = Damage(before, after);
    EXPECT_EQ(damage, expected);
    // What is enough to know stops the search only once the damage holds it.
    const auto holds = [](const Rect& part) {
      return [part](const Rect& found) { return found.Intersection(part) == part; };
    };
    // None of these changes damages the whole picture, so this condition is never met and the full
    // result must come back.
    EXPECT_EQ(Damage(before, after, holds({0, 0, kSide, kSide})), expected);
    const Rect part{5, 5, 2, 2};
    if (damage.Intersection(part) == part) {
      EXPECT_EQ(Damage(before, after, holds(part)).Intersection(part), part);
    }
    // Rendering both lists gives the true difference. A pixel that changed outside the damage
    // would stay stale if only the damage were drawn again.
    const Bitmap was = RenderToBitmap(before, kSide, kSide),
                 is = RenderToBitmap(after, kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (damage.Contains({x + 0.5f, y + 0.5f})) continue;
        ASSERT_EQ(was.pixels[y * kSide + x], is.pixels[y * kSide + x]) << x << "," << y;
      }
    }
  }
}

TEST(Damage, StopsOnceWhatItFoundIsEnoughAndNeverAsksAboutNothing) {
  const BitmapPtr red = Solid(0xFFFF0000);
  Quad hidden = At(red, {0, 0, 4, 4});
  hidden.clip = {};
  DrawList before = {At(red, {1, 1, 2, 2})}, after = {hidden};
  for (int i = 0; i < 20; ++i) {
    before.push_back(At(red, {float(2 * i), 10, 2, 2}));
    after.push_back(At(red, {float(2 * i), 20, 2, 2}));
  }
  std::vector<Rect> asked;
  const Rect found = Damage(before, after, [&](const Rect& damage) {
    asked.push_back(damage);
    return damage.width >= 8;
  });
  // A width of 8 would do, but the condition is not tested after each quad, so the search goes on
  // to seven quads of width 2, which makes 14.
  EXPECT_EQ(found, (Rect{0, 20, 14, 2}));  // the first quads that moved, no more
  ASSERT_FALSE(asked.empty());
  for (const Rect& damage : asked) EXPECT_FALSE(damage.IsEmpty());
  EXPECT_LT(asked.size(), 8u);  // not at each quad
  EXPECT_EQ(Damage(before, after), (Rect{0, 1, 40, 21}));
}

TEST(Damage, CoverCountsEveryLayerWithinTheAreaAndClip) {
  const BitmapPtr red = Solid(0xFFFF0000);
  Quad clipped = At(red, {0, 0, 10, 10});
  clipped.clip = {0, 0, 5, 10};
  const DrawList list = {At(red, {0, 0, kSide, kSide}), At(red, {10, 10, 10, 10}), clipped};
  EXPECT_EQ(CoverOf(list, {0, 0, kSide, kSide}), kSide * kSide + 100 + 50);
  // The first quad keeps 15 to 64, which is 49 each way, the second 15 to 20, and the clipped one
  // ends at x 5 and adds nothing.
  EXPECT_EQ(CoverOf(list, {15, 15, 100, 100}), 49 * 49 + 25);
}

TEST(Damage, CoversWholePixelsAroundWhatItHolds) {
  const DrawList before = {At(Solid(0xFFFF0000), {2.5f, 3.25f, 4, 4})};
  // 2.5 to 6.5 widens to 2 to 7, and 3.25 to 7.25 widens to 3 to 8. A quad counts in full when the
  // other list is empty.
  EXPECT_EQ(Damage(before, {}), (Rect{2, 3, 5, 5}));
  EXPECT_EQ(Damage({}, before), (Rect{2, 3, 5, 5}));
}

// The back of the picture is kept apart only when copying it, a layer's worth, costs less than
// drawing it again.
TEST(Damage, KeepsTheBackThatStaysWhenItFillsMoreThanTheLayersGiven) {
  const BitmapPtr blue = Solid(0xFF0000FF), glass = Solid(0x40FFFFFF), red = Solid(0xFFFF0000);
  const Rect all{0, 0, kSide, kSide};
  const Quad table = At(blue, all), glow = At(glass, {0, 0, kSide, kSide / 2});
  const DrawList before = {table, glow, At(red, {4, 4, 10, 10})};
  const struct {
    const char* name;
    DrawList after;
    // The number of leading quads that are equal in both lists, or 0 if they fill no more than the
    // one layer given. The table fills 4096 pixels, exactly one layer; the glow adds 2048 and tips
    // it over.
    size_t still;
  } cases[] = {
      {"a card moves over a table and a glow", {table, glow, At(red, {8, 4, 10, 10})}, 2},
      {"nothing moves", before, 3},
      {"the table alone stays: a layer is not worth a copy", {table, At(red, {8, 4, 10, 10})}, 0},
      {"the glow changes", {table, At(glass, {0, 0, kSide, kSide / 4}), before[2]}, 0},
      {"the table changes", {At(red, all), glow, before[2]}, 0},
      {"quads come on top", {table, glow, before[2], At(red, {30, 30, 4, 4})}, 3},
      {"nothing is shown", {}, 0},
  };
  for (const auto& [name, after, still] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(StillBack(before, after, all, 1), still);
  }
  // What lies outside the area counts for nothing.
  EXPECT_EQ(StillBack(before, before, {kSide, 0, kSide, kSide}, 0), 0u);
}

// A back kept while a glow faded in learns what has come to rest over it since.
TEST(Damage, MeasuresWhatHasComeToRestOverAKeptBack) {
  const BitmapPtr blue = Solid(0xFF0000FF), glass = Solid(0x40FFFFFF), red = Solid(0xFFFF0000);
  const Rect all{0, 0, kSide, kSide};
  const Quad table = At(blue, all), glow = At(glass, {0, 0, kSide, kSide / 2});
  const Quad card = At(red, {4, 4, 10, 10}), moved = At(red, {8, 4, 10, 10});
  const float half = kSide * kSide / 2;
  const struct {
    const char* name;
    DrawList before, after;
    // Pixels filled by the unbroken run of equal quads after the first one, which is the kept
    // back. A card at rest behind a glow that changed adds nothing, and a change in the kept quad
    // itself gives 0.
    float still;
  } cases[] = {
      {"the glow and a card have come to rest",
       {table, glow, card},
       {table, glow, card},
       half + 100},
      {"the glow has, the card moves", {table, glow, card}, {table, glow, moved}, half},
      {"the glow still changes", {table, At(glass, all), card}, {table, glow, card}, 0},
      {"the kept back itself changes", {At(red, all), glow}, {table, glow}, 0},
  };
  for (const auto& [name, before, after, still] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FLOAT_EQ(StillBeyond(1, before, after, all), still);
  }
  EXPECT_FLOAT_EQ(StillBeyond(3, {table, glow, card}, {table, glow, card}, all), 0);
}

}  // namespace
}  // namespace patience
