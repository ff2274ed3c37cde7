/*
 * Checks that work done on a bitmap ahead of time agrees with its pixels. The first test blends a
 * mark into a paper with DrawOver and compares the rendered result with the two drawn as separate
 * layers. The others look at opacity: OpaqueInsets must leave a centred rectangle without a
 * translucent pixel, and OpaqueRuns must give a span for each row, which WithinRuns then uses to
 * answer whether a rectangle is wholly opaque.
 */
#include "engine/draw/flatten.h"

#include <gtest/gtest.h>

#include "engine/draw/draw_list.h"

namespace patience {
namespace {

Quad Upright(const BitmapPtr& bitmap, glm::ivec2 at, Color color, int side) {
  Quad quad{.bitmap = bitmap, .clip = {0, 0, float(side), float(side)}};
  const Vec2 min(at), max = min + Vec2(bitmap->width, bitmap->height);
  const Vec2 points[] = {{min.x, max.y}, min, {max.x, min.y}, max};
  const Vec2 uvs[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i) quad.corners[i] = {points[i], uvs[i], color};
  return quad;
}

// Allows each channel to differ by one step, because blending beforehand and blending while
// drawing may round differently. A failed ASSERT leaves only this helper; the calling test goes
// on.
void ExpectAlike(const Bitmap& a, const Bitmap& b) {
  ASSERT_EQ(a.pixels.size(), b.pixels.size());
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int difference = int(a.pixels[i] >> shift & 255) - int(b.pixels[i] >> shift & 255);
      ASSERT_LE(std::abs(difference), 1) << "pixel " << i % a.width << "," << i / a.width;
    }
  }
}

// A mark laid over a card's paper once must look as it does drawn over the paper in each frame:
// in place, tinted, blended, and cut off at the paper's edge.
TEST(Flatten, AFlattenedLayerLooksAsItDoesDrawnOverTheOther) {
  constexpr int kSide = 24;
  Bitmap paper(16, 20);
  for (int i = 0; i < int(paper.pixels.size()); ++i) {
    const std::uint32_t shade = 40 + i % 16 * 12;
    paper.pixels[i] = 0xFF000000 | shade << 16 | (255 - shade) << 8 | 0x30;
  }
  paper.pixels[0] = 0x80402010;  // premultiplied, a corner that lets half through
  paper.pixels[1] = 0;
  Bitmap mark(7, 5);
  for (int i = 0; i < int(mark.pixels.size()); ++i) {
    const std::uint32_t alpha = std::array<std::uint32_t, 4>{255, 0, 128, 64}[i % 4];
    // No colour channel exceeds alpha, as premultiplied pixels require. With seven columns and a
    // cycle of four alphas, the pattern shifts from row to row.
    mark.pixels[i] = alpha << 24 | alpha << 16 | alpha / 2 << 8 | alpha / 4;
  }
  const auto markPtr = std::make_shared<const Bitmap>(mark);
  const Color ink{0.9f, 0.2f, 0.5f, 0.8f};
  // The paper is 16 by 20 and the mark 7 by 5. The first place lies wholly inside, the second
  // loses two columns on the left and two rows at the bottom, and the third loses the top row and
  // three columns on the right.
  for (const glm::ivec2 at : {glm::ivec2(3, 4), glm::ivec2(-2, 17), glm::ivec2(12, -1)}) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    // DrawOver changes its target, so each place starts from a fresh copy and marks don't pile up.
    Bitmap flat = paper;
    DrawOver(flat, mark, at, ink);
    const auto paperPtr = std::make_shared<const Bitmap>(paper);
    DrawList layered{Upright(paperPtr, {2, 2}, kWhite, kSide),
                     Upright(markPtr, glm::ivec2(2, 2) + at, ink, kSide)};
    // What the mark covers beyond the paper is not part of it.
    layered.back().clip = {2, 2, 16, 20};
    DrawList flattened{Upright(std::make_shared<const Bitmap>(flat), {2, 2}, kWhite, kSide)};
    ExpectAlike(RenderToBitmap(flattened, kSide, kSide), RenderToBitmap(layered, kSide, kSide));
  }
}

TEST(Flatten, OpaqueInsetsLeaveOutEveryPixelThatLetsLightThrough) {
  struct Case {
    const char* name;
    std::function<void(Bitmap&)> paint;
    // A range rather than one answer: an inset may be somewhat larger than needed, but one below
    // the least would let a translucent pixel in.
    glm::ivec2 least, most;
  };
  const auto opaque = [](Bitmap& b) { std::ranges::fill(b.pixels, 0xFFFFFFFF); };
  const Case cases[] = {
      {"opaque all over", opaque, {0, 0}, {0, 0}},
      {"a clear frame of two pixels",
       [&](Bitmap& b) {
         opaque(b);
         for (int y = 0; y < b.height; ++y) {
           for (int x = 0; x < b.width; ++x) {
             if (std::min({x, y, b.width - 1 - x, b.height - 1 - y}) < 2)
               b.pixels[y * b.width + x] = 0;
           }
         }
       },
       {2, 2},
       {4, 5}},
      {"a rounded corner",
       [&](Bitmap& b) {
         opaque(b);
         b.pixels[0] = b.pixels[1] = b.pixels[b.width] = 0x40000000;
       },
       {1, 1},
       {3, 3}},
      {"a hole in the middle",
       [&](Bitmap& b) {
         opaque(b);
         // Each inset applies to both opposite sides, so any rectangle that is left contains this
         // pixel at 20, 25. Only insets of half the size, 20 and 25, avoid it, and they leave
         // nothing.
         b.pixels[b.height / 2 * b.width + b.width / 2] = 0xF0F0F0F0;
       },
       {20, 25},
       {20, 25}},
      {"clear", [](Bitmap&) {}, {20, 25}, {20, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap(40, 50);
    c.paint(bitmap);
    const glm::ivec2 inset = OpaqueInsets(bitmap);
    EXPECT_GE(inset.x, c.least.x);
    EXPECT_GE(inset.y, c.least.y);
    EXPECT_LE(inset.x, c.most.x);
    EXPECT_LE(inset.y, c.most.y);
    for (int y = inset.y; y < bitmap.height - inset.y; ++y) {
      for (int x = inset.x; x < bitmap.width - inset.x; ++x) {
        ASSERT_EQ(bitmap.pixels[y * bitmap.width + x] >> 24, 255u) << x << "," << y;
      }
    }
  }
}

TEST(Flatten, OpaqueRunsHoldOnlyPixelsThatLetNothingThrough) {
  // Row 0 clear, row 1 with two opaque runs around a hole, row 2 opaque but for its ends.
  Bitmap bitmap(8, 3);
  const std::uint32_t rows[3][8] = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      {~0u, ~0u, 0x80FFFFFF, ~0u, ~0u, ~0u, ~0u, 0},
      {0x40000000, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, 0x40000000},
  };
  for (int y = 0; y < 3; ++y) std::ranges::copy(rows[y], &bitmap.pixels[y * 8]);
  // There is one run per row, from its first column up to but not including its last. Row 1 has
  // runs 0 to 2 and 3 to 7, and the longer is kept; a clear row gives the empty run 0, 0.
  const auto runs = OpaqueRuns(bitmap);
  EXPECT_EQ(runs, (std::vector<glm::ivec2>{{0, 0}, {3, 7}, {1, 7}}));
  struct Case {
    glm::ivec2 min, max;
    bool within;
  };
  // The max corner is exclusive too. The first rectangle takes columns 3 to 6 of rows 1 and 2,
  // which both runs hold; one column further left meets the hole. An empty rectangle counts as not
  // within.
  const Case cases[] = {
      {{3, 1}, {7, 3}, true},  {{2, 1}, {7, 3}, false},  // the hole
      {{3, 0}, {7, 2}, false},                           // the clear row
      {{1, 2}, {8, 3}, false},                           // the clear end
      {{1, 2}, {7, 4}, false},                           // below the bitmap
      {{4, 2}, {4, 3}, false},                           // no pixel at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithinRuns(runs, c.min, c.max), c.within) << c.min.x << "," << c.min.y;
  }
}

}  // namespace
}  // namespace patience
