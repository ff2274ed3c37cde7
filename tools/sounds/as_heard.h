#pragma once

#include <numbers>
#include <vector>

namespace patience::sounds {

/// The samples weighed by the ear's sensitivity to pitch (the A curve), 0 dB at 1 kHz: a low bell
/// and a high chime of one level do not sound alike. Each corner of the curve is a first-order
/// filter.
inline std::vector<double> AsHeard(std::vector<double> samples, int sampleRate) {
  constexpr double kLowCorner = 20.6, kLowMidCorner = 107.7, kHighMidCorner = 737.9;
  constexpr double kHighCorner = 12194;
  constexpr double kGainAt1kHz = 1.2589;  // the curve's -2 dB there, undone
  const double twiceRate = 2.0 * sampleRate;
  const auto pass = [&](double hertz, bool high) {
    const double corner = 2 * std::numbers::pi * hertz, sum = twiceRate + corner;
    const double b = high ? twiceRate / sum : corner / sum, a = (corner - twiceRate) / sum;
    double input = 0, output = 0;
    for (double& sample : samples) {
      const double next = b * sample + (high ? -b : b) * input - a * output;
      input = sample;
      sample = output = next;
    }
  };
  for (const double hertz : {kLowCorner, kLowCorner, kLowMidCorner, kHighMidCorner})
    pass(hertz, true);
  for (int twice = 0; twice < 2; ++twice) pass(kHighCorner, false);
  for (double& sample : samples) sample *= kGainAt1kHz;
  return samples;
}

}  // namespace patience::sounds
