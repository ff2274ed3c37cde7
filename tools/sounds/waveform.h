#pragma once

#include <functional>
#include <string>
#include <vector>

namespace patience::sounds {

inline constexpr int kSampleRate = 44100;

// A stretch of mono sound that grows as other sounds are mixed into it. Times are in seconds.
class Waveform {
 public:
  // Samples `signal` in time order, so it may keep state. Both ends are faded and never click.
  static Waveform Sample(double seconds, const std::function<double(double time)>& signal);

  Waveform& Mix(double start, const Waveform& other, double gain = 1);

  // The same sound with the reverberation of a small, soft room.
  Waveform InRoom() const;

  // Scaled until its loudest tenth of a second, as the ear weighs it, has the given level (dB of
  // full scale), or as near as leaves room for other sounds on top of it; the inaudible end is
  // cut.
  Waveform Mastered(double decibels) const;

  // The bytes of a 16-bit WAV file.
  std::string ToWav() const;

 private:
  double LoudestLevel() const;
  void FadeEnds();

  std::vector<double> m_samples;
};

}  // namespace patience::sounds
