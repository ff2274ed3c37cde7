/*
 * Measures what a plain frame loop costs: it opens a window, rasterises one background and one
 * card, then presents a moving field of cards at a steady rate. The returned figures cover frame
 * times, processor use, time to the first frame and memory.
 */
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/desktop/cairo_rasteriser.h"
#include "engine/desktop/window.h"
#include "engine/io/asset_store.h"
#include "lab/bench/figures.h"

namespace patience::lab {
namespace {

constexpr int kCards = 104;
constexpr int kColumns = 10;
constexpr int kFrames = 300;
// One sixtieth of a second, rounded to whole microseconds.
constexpr std::chrono::microseconds kFramePeriod(16667);

Quad QuadAt(const BitmapPtr& bitmap, Vec2 corner, const Rect& clip) {
  Quad quad{.bitmap = bitmap, .clip = clip};
  const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    // The unit texture corners also give the positions, so the quad has exactly the bitmap's size
    // and is not scaled.
    quad.corners[i] = {corner + uvs[i] * Vec2(bitmap->width, bitmap->height), uvs[i], kWhite};
  }
  return quad;
}

}  // namespace

Figures MeasureBareLoop(const HostOptions& options) {
  const Stopwatch sinceStart;
  Window window({"Bare loop", options.screenSize, false});
  const float density = window.Density();
  const Rect screen = Rect::Between({0, 0}, glm::round(Vec2(options.screenSize) * density));
  // Sizes are in physical pixels, which is why the window's density must be known before anything
  // is loaded.
  const auto load = [](const char* file, glm::ivec2 size) {
    const std::string svg = AssetStore(AssetStore::DefaultRoot()).ReadFile(file).value();
    return std::make_shared<const Bitmap>(CairoRasteriser().DrawSvg(svg, size.x, size.y));
  };
  const BitmapPtr background = load("art/backgrounds/0.svg", screen.Size());
  const BitmapPtr card = load("art/faces/1/preview.svg", Vec2(64, 87) * density);

  double firstFrame = 0;
  std::vector<double> frames;
  const std::clock_t processorAtStart = std::clock();
  const auto start = std::chrono::steady_clock::now();
  // Runs 301 times: frame 0 counts towards the start time and the other 300 give the frame times.
  for (int frame = 0; frame <= kFrames; ++frame) {
    // Waiting for a fixed point in time keeps one late frame from delaying the whole schedule. The
    // stopwatch starts afterwards, so the wait is not measured.
    std::this_thread::sleep_until(start + frame * kFramePeriod);
    const Stopwatch stopwatch;
    DrawList list{QuadAt(background, {0, 0}, screen)};
    for (int i = 0; i < kCards; ++i) {
      // Card 57 is in column 7 and row 5, at x = 448 and y = 355 plus the shift, which grows by
      // one each frame and restarts after 60.
      const Vec2 place(i % kColumns * 64, 200 + i / kColumns * 31 + frame % 60);
      list.push_back(QuadAt(card, glm::round(place * density), screen));
    }
    window.Present(list);
    if (frame == 0) firstFrame = sinceStart.Milliseconds();
    if (frame > 0) frames.push_back(stopwatch.Milliseconds());
  }
  // The nominal length, 300 * 16667 microseconds or about 5 seconds. Half a second of processor
  // time would thus be reported as about 10 percent.
  const double seconds = std::chrono::duration<double>(kFrames * kFramePeriod).count();
  const double processor = double(std::clock() - processorAtStart) / CLOCKS_PER_SEC;
  return {
      {"frame", FrameFigures(frames)},
      {"frames_ms", frames},
      {"idle",
       {{"frames_drawn_a_second", 60}, {"percent_of_a_core", Rounded(100 * processor / seconds)}}},
      {"start", Rounded(firstFrame)},
      {"memory", ResidentMegabytes()}};
}

}  // namespace patience::lab
