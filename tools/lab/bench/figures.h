#pragma once

#include <chrono>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "host/host_options.h"

namespace patience::lab {

using Figures = nlohmann::ordered_json;

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point m_start = Clock::now();
};

/// The value that `share` of the samples do not exceed; 0 for none.
double Percentile(std::vector<double> samples, double share);
/// The median and the 99th percentile of frame times.
Figures FrameFigures(const std::vector<double>& milliseconds);
double ResidentMegabytes();
double Rounded(double value);

/// Each of these opens a window, and wants a process of its own.
Figures MeasureBareLoop(const HostOptions& options);
Figures MeasureGame(const HostOptions& options);

}  // namespace patience::lab
