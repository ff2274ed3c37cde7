#include "engine/desktop/cairo_rasteriser.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace patience {
namespace {

std::string Picture(int i) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
      R"(<circle cx="5" cy="5" r="{}" fill="#{:06x}" stroke="#000" stroke-width="0.5"/></svg>)",
      2 + i % 3, 0x10305 * (i + 1));
}

// More pictures than are kept parsed, drawn again at other sizes on several threads at once: each
// comes out as it did when it was first parsed.
TEST(CairoRasteriser, APictureDrawnAgainIsAsItWasDrawnFirst) {
  constexpr int kPictures = 12;
  CairoRasteriser raster;
  std::vector<Bitmap> first;
  for (int i = 0; i < kPictures; ++i) first.push_back(raster.DrawSvg(Picture(i), 16 + i, 16 + i));
  std::atomic<int> unlike = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 6; ++thread) {
    threads.emplace_back([&, thread] {
      for (int round = 0; round < 40; ++round) {
        const int i = (thread * 5 + round) % kPictures;
        raster.DrawSvg(Picture(i), 40, 40);
        unlike += raster.DrawSvg(Picture(i), 16 + i, 16 + i).pixels != first[i].pixels;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(unlike, 0);
  EXPECT_NE(first[0].pixels, first[1].pixels);
}

// Korean lines break at the blanks between words, never between two syllables of one word, and a
// line still breaks where the text says so.
TEST(CairoRasteriser, KoreanBreaksLinesBetweenWords) {
  CairoRasteriser raster;
  const auto measure = [&](std::string text, float wrapWidth = 0) {
    return raster.Measure({.text = std::move(text), .wrapWidth = wrapWidth, .language = "ko"}).size;
  };
  const Vec2 longer = measure("테이블에서");  // of the two words
  const Vec2 both = measure("테이블에서 카드예요");
  const Vec2 wrapped = measure("테이블에서 카드예요", (longer.x + both.x) / 2);
  EXPECT_NEAR(wrapped.x, longer.x, 0.5f);
  EXPECT_NEAR(wrapped.y, 2 * longer.y, 0.5f);
  EXPECT_NEAR(measure("도전\n테이블에서").x, longer.x, 0.5f);
}

}  // namespace
}  // namespace patience
