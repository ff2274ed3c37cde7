/*
 * Synthesises notes and noises as waveforms. Each pitched instrument is a table of partials that
 * Tone turns into decaying sines and adds up. Phrase, Chord and Run only place an instrument's
 * notes in time. CardSnap and Swish shape filtered noise from BandNoise, whose fixed seeds make
 * the same arguments give the same samples.
 */
#include "sounds/instruments.h"

#include <cmath>
#include <numbers>
#include <random>

namespace patience::sounds {
namespace {

using std::numbers::pi;

constexpr double kMiddleCHertz = 261.626;
constexpr double kHighestPartialHertz = 9000;  // anything above sounds sharp rather than bright
// After seven decay times a partial is down to e^-7, about 0.0009 of its level, so cutting it
// there is not heard.
constexpr double kDecaysUntilSilent = 7;

// One sine of a tone: its frequency over the fundamental's, and the seconds in which it falls to
// 1/e.
struct Partial {
  double ratio;
  double gain;
  double decay;
};

double Hertz(int step) {
  constexpr int kSemitones[] = {0, 2, 4, 7, 9};
  constexpr int kSteps = std::size(kSemitones);
  // The remainder of a negative number is negative in C++, so this brings it into 0 to 4. Step -1
  // gives degree 4 and octave -1, which is 9 semitones up and 12 down: 220 Hz.
  const int degree = (step % kSteps + kSteps) % kSteps;
  const int octave = (step - degree) / kSteps;
  return kMiddleCHertz * std::exp2(octave + kSemitones[degree] / 12.0);
}

// Starts from exactly 0, so a note begins without a jump, and then follows the plain decay once
// the attack has passed.
double Envelope(double time, double attack, double decay) {
  return (1 - std::exp(-time / attack)) * std::exp(-time / decay);
}

Waveform Tone(int step, double attack, std::initializer_list<Partial> partials) {
  Waveform tone;
  for (const Partial& partial : partials) {
    const double hertz = Hertz(step) * partial.ratio;
    // High notes lose their upper partials: Chime(17) lies at about 2637 Hz, so its partial at 5.4
    // times that is dropped and the one at 2.76 stays.
    if (hertz > kHighestPartialHertz) continue;
    const auto sine = [&](double time) {
      return std::sin(2 * pi * hertz * time) * Envelope(time, attack, partial.decay);
    };
    tone.Mix(0, Waveform::Sample(partial.decay * kDecaysUntilSilent, sine), partial.gain);
  }
  return tone;
}

// Repeatable noise through a band-pass filter, with its hiss rolled off.
class BandNoise {
 public:
  explicit BandNoise(unsigned seed) : m_random(seed) {}

  // Carries the filter's state from call to call, so it must be called once for each sample, in
  // order. The centre may change between calls.
  double Next(double centre_hertz) {
    constexpr double kWidth = 0.9;
    constexpr double kBrightness = 0.4;
    const double white = 2.0 * m_random() / std::mt19937::max() - 1;
    const double tuning = 2 * std::sin(pi * centre_hertz / kSampleRate);
    m_low += tuning * m_band;
    m_band += tuning * (white - m_low - kWidth * m_band);
    m_output += kBrightness * (m_band - m_output);
    return m_output;
  }

 private:
  std::mt19937 m_random;
  double m_low = 0;
  double m_band = 0;
  double m_output = 0;
};

}  // namespace

Waveform Bell(int step) {
  // The partial at 1.003 drifts slowly against the fundamental, which makes the tone shimmer.
  return Tone(step, 0.002, {{1, 1, 0.26}, {1.003, 0.2, 0.3}, {2, 0.28, 0.15}, {4.02, 0.1, 0.06}});
}

Waveform Chime(int step) {
  return Tone(step, 0.001, {{1, 1, 0.09}, {2.76, 0.2, 0.04}, {5.4, 0.06, 0.02}});
}

Waveform Marimba(int step) {
  return Tone(step, 0.002, {{1, 1, 0.08}, {2, 0.15, 0.05}, {3.98, 0.22, 0.02}});
}

Waveform Knock(int step) {
  return Tone(step, 0.001, {{1, 1, 0.016}, {2.3, 0.45, 0.009}, {4.1, 0.2, 0.005}});
}

Waveform Pad(int step) {
  return Tone(step, 0.25, {{1, 1, 0.45}, {1.004, 0.5, 0.45}, {2, 0.4, 0.4}, {3, 0.15, 0.3}});
}

// The interval separates only the starts; each note rings on under the next.
Waveform Phrase(Instrument instrument, std::initializer_list<int> steps, double interval) {
  Waveform phrase;
  int played = 0;
  for (int step : steps) phrase.Mix(interval * played++, instrument(step));
  return phrase;
}

Waveform Chord(Instrument instrument, std::initializer_list<int> steps) {
  constexpr double kStrumSeconds = 0.012;
  // Dividing by the root of the number of notes keeps large chords from being much louder than
  // small ones: four notes are each played at half gain.
  return Waveform().Mix(0, Phrase(instrument, steps, kStrumSeconds), 1 / std::sqrt(steps.size()));
}

Waveform Run(Instrument instrument, int first, int last, double interval) {
  const int direction = last < first ? -1 : 1;
  Waveform run;
  for (int i = 0; i <= std::abs(last - first); ++i) {
    run.Mix(interval * i, instrument(first + direction * i));
  }
  return run;
}

Waveform CardSnap(unsigned take) {
  BandNoise noise(take);
  // Takes 0 to 4 give 1700, 2210, 1870, 2380 and 2040 Hz. The pitches then repeat, but the noise
  // is still seeded by the take.
  const double hertz = 1700 + 170 * (take * 3 % 5);
  const auto paper = [&](double time) { return noise.Next(hertz) * Envelope(time, 0.003, 0.016); };
  return Waveform::Sample(0.11, paper).Mix(0.004, Knock(-2), 0.06);
}

Waveform Swish(double seconds, double from_hertz, double to_hertz) {
  BandNoise noise(1);
  return Waveform::Sample(seconds, [&](double time) {
    const double progress = time / seconds;
    // Glides by equal ratios, as pitch is heard: from 600 to 1800 Hz, the midpoint is about 1039
    // Hz, not 1200.
    const double hertz = from_hertz * std::pow(to_hertz / from_hertz, progress);
    // The squared sine swells from silence to its peak halfway and back.
    return noise.Next(hertz) * std::pow(std::sin(pi * progress), 2);
  });
}

}  // namespace patience::sounds
