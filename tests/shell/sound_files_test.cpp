// The shipped sounds, as a player hears them: soft, at an even loudness, and without a click.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/io/asset_store.h"
#include "sounds/as_heard.h"

namespace patience {
namespace {

constexpr int kSampleRate = 44100;
constexpr size_t kHeaderBytes = 44;

std::vector<double> SamplesOf(const std::string& wav) {
  std::vector<double> samples;
  for (size_t at = kHeaderBytes; at + 1 < wav.size(); at += 2) {
    int16_t sample;
    std::memcpy(&sample, wav.data() + at, sizeof sample);
    samples.push_back(sample / 32768.0);
  }
  return samples;
}

// Of the loudest tenth of a second as the ear weighs it, in dB of full scale.
double LoudestLevel(const std::vector<double>& sound) {
  const auto samples = sounds::AsHeard(sound, kSampleRate);
  const size_t window = kSampleRate / 10;
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / window);
}

TEST(SoundFiles, AreSoftEvenAndStartAndEndInSilence) {
  constexpr double kCeiling = 0.5;  // -6 dB: room for many at once
  // Touches, cues and rewards are mastered 3 dB apart; a low knock may stop at the ceiling below.
  constexpr double kSoftest = -27, kLoudest = -18.5;
  constexpr double kEdgeSeconds = 0.0005;  // a jump in the first or last half millisecond clicks
  constexpr double kEdgeShare = 0.1;       // of the sound's peak
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(AssetStore::DefaultRoot() / "sounds")) {
    const auto wav = ReadWholeFile(entry.path());
    ASSERT_TRUE(wav);
    SCOPED_TRACE(entry.path().filename().string());
    ASSERT_EQ(wav->substr(0, 4), "RIFF");
    const auto samples = SamplesOf(*wav);
    ASSERT_GT(samples.size(), 1000u);
    ++files;

    double peak = 0;
    for (double sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, kCeiling);
    const double level = LoudestLevel(samples);
    EXPECT_GE(level, kSoftest);
    EXPECT_LE(level, kLoudest);

    const auto edge = static_cast<size_t>(kEdgeSeconds * kSampleRate);
    for (size_t i = 0; i < edge; ++i) {
      EXPECT_LE(std::abs(samples[i]), kEdgeShare * peak) << "at the start";
      EXPECT_LE(std::abs(samples[samples.size() - 1 - i]), kEdgeShare * peak) << "at the end";
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace patience
