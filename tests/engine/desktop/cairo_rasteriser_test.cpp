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

}  // namespace
}  // namespace patience
