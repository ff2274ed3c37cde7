/*
 * Holds a sound as a row of samples and carries it from a formula to the bytes of a WAV file.
 * Sample renders a function of time, Mix adds waveforms together, InRoom adds echoes, and Mastered
 * sets the loudness and trims the end. Mastered belongs last before ToWav, since its peak ceiling
 * keeps the samples within the range of 16 bits.
 */
#include "sounds/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sounds/as_heard.h"

namespace patience::sounds {
namespace {

constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.012;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kPeakCeiling = 0.5;
constexpr double kInaudible = 0.0008;

// The echo times share no common measure, or the room would ring at one pitch.
constexpr double kRoomEchoSeconds[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
constexpr double kRoomTailSeconds = 0.8;
// Must stay below 1, or each round of the echo would be louder than the last.
constexpr double kRoomFeedback = 0.62;
constexpr double kRoomBrightness = 0.45;
constexpr double kRoomGain = 0.07;

size_t SampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  // Takes the low byte first. A negative sample arrives in two's complement, so its lowest two
  // bytes are the 16-bit value.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Waveform Waveform::Sample(double seconds, const std::function<double(double)>& signal) {
  Waveform result;
  for (size_t i = 0; i < SampleCount(seconds); ++i) {
    // Calls the signal once per sample in order of time, which signals that keep state, such as
    // filtered noise, depend on.
    result.m_samples.push_back(signal(static_cast<double>(i) / kSampleRate));
  }
  result.FadeEnds();
  return result;
}

Waveform& Waveform::Mix(double start, const Waveform& other, double gain) {
  size_t at = SampleCount(start);
  m_samples.resize(std::max(m_samples.size(), at + other.m_samples.size()));
  for (double sample : other.m_samples) m_samples[at++] += sample * gain;
  return *this;
}

Waveform Waveform::InRoom() const {
  Waveform result = *this;
  for (double delay : kRoomEchoSeconds) {
    Waveform echo = *this;
    auto& samples = echo.m_samples;
    samples.resize(samples.size() + SampleCount(kRoomTailSeconds));
    const size_t lag = SampleCount(delay);
    double muffled = 0;
    for (size_t i = lag; i < samples.size(); ++i) {
      // Reads samples that this loop has already changed, so the echo feeds itself and repeats
      // every lag. The smoothing takes away some treble on each round, as soft walls would.
      muffled += kRoomBrightness * (samples[i - lag] - muffled);
      samples[i] += kRoomFeedback * muffled;
    }
    result.Mix(delay, echo, kRoomGain);
  }
  return result;
}

Waveform Waveform::Mastered(double decibels) const {
  double peak = 0;
  for (double sample : m_samples) peak = std::max(peak, std::abs(sample));
  // Silence has no level to scale by, and both divisions below would be by zero.
  if (peak == 0) return *this;

  // The smaller gain wins. For -22 dB the target is 0.079, so a loudest level of 0.2 asks for a
  // gain of 0.4; a peak of 2 would allow only 0.25.
  const double gain = std::min(std::pow(10, decibels / 20) / LoudestLevel(), kPeakCeiling / peak);
  Waveform result;
  auto& samples = result.Mix(0, *this, gain).m_samples;
  while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
  // Trimming the quiet tail leaves a new end, which needs its own fade to avoid a click.
  result.FadeEnds();
  return result;
}

std::string Waveform::ToWav() const {
  constexpr int kSampleBytes = 2;
  // Four bytes of "WAVE", 24 of the format block with its heading, and 8 of the data heading.
  constexpr int kHeaderBytesAfterSize = 36;
  const auto data_bytes = static_cast<uint32_t>(m_samples.size() * kSampleBytes);

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + data_bytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format block
  AppendLittleEndian(bytes, 1, 2);   // uncompressed
  AppendLittleEndian(bytes, 1, 2);   // channels
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(bytes, kSampleBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, data_bytes, 4);
  for (double sample : m_samples) {
    AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), kSampleBytes);
  }
  return bytes;
}

double Waveform::LoudestLevel() const {
  const size_t window = SampleCount(kLoudnessWindowSeconds);
  const std::vector<double> heard = AsHeard(m_samples, kSampleRate);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    // Drops the sample that has just left the window, so energy covers the latest 0.1 s only.
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even when the sound is shorter, so a brief knock measures as softer
  // than a steady tone of the same strength.
  return std::sqrt(most / window);
}

void Waveform::FadeEnds() {
  const size_t size = m_samples.size();
  for (size_t i = 0; i < size; ++i) {
    // The smaller of the two ramps applies, capped at 1, so the first and last samples become
    // exactly 0.
    m_samples[i] *= std::min({1.0, i / (kFadeInSeconds * kSampleRate),
                              (size - 1 - i) / (kFadeOutSeconds * kSampleRate)});
  }
}

}  // namespace patience::sounds
