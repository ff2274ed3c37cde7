#include "shell/startup/calculate_fps.h"

#include "engine/services.h"
#include "support/engine_test.h"

namespace patience {
namespace {

// The meter reads the wall clock, so each second of samples is laid out by setting it.
struct FrameRate : EngineTest {
  FrameRate() { canvas.AddChild().Add<CalculateFPS>(); }

  // Draws `frames` frames: all but the last at the moment the last sample ended, the last
  // `seconds` after it.
  void Sample(int frames, double seconds) {
    for (int frame = 1; frame < frames; ++frame) {
      SetClock(clock);
      Frame();
    }
    clock = clock.AddSeconds(seconds);
    SetClock(clock);
    Frame();
  }

  DateTime clock = DateTime::Now();

  static std::optional<float> Stored() {
    const auto value = Prefs().Get("AVERAGEFPS");
    return value ? std::optional(std::get<float>(*value)) : std::nullopt;
  }
};

TEST_F(FrameRate, SamplesAreCappedAndTheirAverageIsStoredAtEverySixth) {
  Sample(1, 0);    // the first frame starts the measurement
  Sample(200, 1);  // 60, not 200
  Sample(30, 2);   // 15
  for (int second = 0; second < 3; ++second) Sample(60, 1);
  EXPECT_EQ(Stored(), std::nullopt);
  Sample(60, 1);
  EXPECT_EQ(Stored(), 52.f);  // (60 + 15 + 4 × 60) / 6, in whole frames

  // A pause starts the next measurement afresh, so the time away is no slow second.
  Pause();
  clock = clock.AddSeconds(100);
  SetClock(clock);
  Resume();
  for (int second = 0; second < 6; ++second) Sample(60, 1);
  EXPECT_EQ(Stored(), 52.f);  // 56 now, and only a new low is kept
}

}  // namespace
}  // namespace patience
