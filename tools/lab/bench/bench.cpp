#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "lab/bench/figures.h"
#include "lab/child_process.h"
#include "lab/commands.h"
#include "lab/gallery/exhibits.h"
#include "lab/temp_folder.h"

namespace patience::lab {
namespace {

/// A fresh process gives each measurement its own start-up and its own memory.
Figures InOwnProcess(const TempFolder& folder, const std::function<Figures()>& measure) {
  const auto report = folder.Path() / "figures.json";
  if (!ChildProcess([&] { std::ofstream(report) << measure(); }).Succeeds()) {
    throw std::runtime_error("a measurement failed");
  }
  return Figures::parse(std::ifstream(report));
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[std::max<int>(std::ceil(share * samples.size()) - 1, 0)];
}

double Rounded(double value) { return std::round(value * 100) / 100; }

Figures FrameFigures(const std::vector<double>& milliseconds) {
  return {{"median_ms", Rounded(Percentile(milliseconds, 0.5))},
          {"p99_ms", Rounded(Percentile(milliseconds, 0.99))}};
}

double ResidentMegabytes() {
  long size = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return Rounded(residentPages * sysconf(_SC_PAGESIZE) / 1048576.0);
}

int Bench(const CommonOptions& common) {
  const TempFolder folder;
  auto args = common.gameArgs;
  args.insert(args.end(), {"--data-dir", folder.Path() / "data", "--flow", "modern"});
  const auto options = HostOptions::Parse(args);

  // The game is measured on a later launch, with today's prompts behind it.
  InOwnProcess(folder, [&] {
    Driver driver(args);
    driver.SetClock(
        DateTime::LocalAt(std::chrono::floor<Instant::duration>(std::chrono::system_clock::now())));
    StoreSeasonedPlayer();
    LaunchQuietly(driver);
    return Figures();
  });
  const Figures bare = InOwnProcess(folder, [&] { return MeasureBareLoop(options); });
  const Figures game = InOwnProcess(folder, [&] { return MeasureGame(options); });

  // The game's figures come grouped by the bare loop's figure that they are held against.
  Figures report;
  for (const auto& [kind, figures] : game.items()) {
    for (const auto& [name, figure] : figures.items()) {
      report[name] = {{"game", figure}, {"bare", bare.at(kind)}};
    }
  }
  fmt::print("{}\n", report.dump(2));
  return 0;
}

}  // namespace patience::lab
