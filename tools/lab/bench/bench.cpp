/*
 * Weighs the game against a bare loop on the same machine and prints the comparison as JSON. Bench
 * runs each measurement in a forked child, which hands its figures back through a file in a
 * temporary folder, so the parent stays free of the engine, as ChildProcess requires. Judged then
 * sets the game's figures beside the bare loop's, works out the goals and notes whether each is
 * met. A missed goal shows in the report and not in the exit status; a failed measurement throws.
 */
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
  // The measurements share this one name, so they must run one after another; opening the stream
  // empties what the last one left.
  const auto report = folder.Path() / "figures.json";
  // The stream is a temporary, so its text is written out when the statement ends. That matters
  // because the child leaves through _exit, which runs no destructors of objects still alive.
  // Succeeds waits for the child, so the file is complete before it is parsed.
  if (!ChildProcess([&] { std::ofstream(report) << measure(); }).Succeeds()) {
    throw std::runtime_error("a measurement failed");
  }
  return Figures::parse(std::ifstream(report));
}

// The goals, each against the bare loop's figure of the same kind.
constexpr double kFrameMedianShare = 1.5;
constexpr double kFrameP99Share = 2;
constexpr double kLogicShare = 0.15;
constexpr double kStillTablePercent = 2;
constexpr double kLaunchAllowanceMs = 300 + 250;  // the loading screen's wait, and some to spare
constexpr double kFirstOpeningMs = 50;
constexpr double kMemoryAllowanceMb = 80;
constexpr double kFlatMemoryMb = 2;  // what the allocator may keep over 900 games
constexpr int kSlowestScreensNamed = 5;

// The member names match those of FrameFigures, as Within looks them up by name. A bare median of
// 4 ms and a share of 1.5 make a goal of 6 ms.
Figures FrameGoal(const Figures& bare, double medianShare, double p99Share) {
  return {{"median_ms", Rounded(medianShare * bare.at("median_ms").get<double>())},
          {"p99_ms", Rounded(p99Share * bare.at("p99_ms").get<double>())}};
}

// A plain number is an inclusive limit; an object is checked member by member. Members of the
// figure without a goal, such as the win animation's act, are passed over, while a goal whose name
// the figure lacks throws.
bool Within(const Figures& figure, const Figures& goal) {
  if (!goal.is_object()) return figure.get<double>() <= goal.get<double>();
  for (const auto& [name, limit] : goal.items()) {
    if (!Within(figure.at(name), limit)) return false;
  }
  return true;
}

Figures Judgement(Figures game, Figures bare, Figures goal) {
  // Decided before the moves below take both values away.
  const bool met = Within(game, goal);
  return {{"game", std::move(game)},
          {"bare", std::move(bare)},
          {"goal", std::move(goal)},
          {"met", met}};
}

Figures JudgedOpenings(const Figures& longest, const Figures& bareFrame) {
  std::vector<std::pair<double, std::string>> byCost;
  for (const auto& [screen, ms] : longest.items()) byCost.emplace_back(ms.get<double>(), screen);
  std::ranges::sort(byCost, std::greater());
  Figures slowest = Figures::object();
  for (int i = 0; i < std::min<int>(kSlowestScreensNamed, byCost.size()); ++i) {
    slowest[byCost[i].second] = byCost[i].first;
  }
  // The worst screen alone is judged, so one slow opening misses the goal. With no screens the
  // cost counts as 0.
  const double worst = byCost.empty() ? 0 : byCost.front().first;
  Figures judged = Judgement(worst, bareFrame, kFirstOpeningMs);
  judged["screens_measured"] = byCost.size();
  judged["slowest"] = slowest;
  judged["every_screen"] = longest;
  return judged;
}

/// Each of the game's figures beside the bare loop's, with its goal and whether it is met.
Figures Judged(const Figures& game, const Figures& bare) {
  const Figures& bareFrame = bare.at("frame");
  Figures report;
  const double start = bare.at("start").get<double>();
  report["launch_to_table_ms"] = Judgement(game.at("start").at("launch_to_table_ms"), start,
                                           Rounded(start + kLaunchAllowanceMs));
  for (const char* name : {"dealing", "dragging", "scrolling_the_bag", "heaviest_win_animation"}) {
    report[name] = Judgement(game.at("frame").at(name), bareFrame,
                             FrameGoal(bareFrame, kFrameMedianShare, kFrameP99Share));
  }
  report["game_logic"] = Judgement(game.at("frame").at("game_logic"), bareFrame,
                                   FrameGoal(bareFrame, kLogicShare, kLogicShare));
  const Figures& still = game.at("idle").at("still_table");
  // A redraw needs a changed label to justify it: if the clock changes once a second, one frame a
  // second is allowed.
  Figures stillGoal = {{"frames_drawn_a_second", still.at("label_changes_a_second")},
                       {"percent_of_a_core", kStillTablePercent}};
  report["still_table"] = Judgement(still, bare.at("idle"), stillGoal);
  report["first_opening_ms"] = JudgedOpenings(game.at("frame").at("first_opening_ms"), bareFrame);

  const Figures& memory = game.at("memory");
  const double bareMemory = bare.at("memory").get<double>();
  report["after_browsing_mb"] = Judgement(memory.at("after_browsing_mb"), bareMemory,
                                          Rounded(bareMemory + kMemoryAllowanceMb));
  const Figures& after100 = memory.at("after_100_games_mb");
  // The tighter of two limits. With 60 MB bare and 110 after 100 games it is min(112, 140) = 112;
  // with 139 after 100 games the overall allowance of 140 takes over.
  report["after_1000_games_mb"] = Judgement(
      memory.at("after_1000_games_mb"), bareMemory,
      Rounded(std::min(after100.get<double>() + kFlatMemoryMb, bareMemory + kMemoryAllowanceMb)));
  report["after_1000_games_mb"]["after_100_games_mb"] = after100;
  return report;
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // The nearest rank, counted from 1 and then shifted to an index: of 10 samples, share 0.5 takes
  // the fifth smallest and 0.99 the largest. The lower bound of 0 serves a share of 0, which would
  // give -1.
  return samples[std::max<int>(std::ceil(share * samples.size()) - 1, 0)];
}

double Rounded(double value) { return std::round(value * 100) / 100; }

Figures FrameFigures(const std::vector<double>& milliseconds) {
  return {{"median_ms", Rounded(Percentile(milliseconds, 0.5))},
          {"p99_ms", Rounded(Percentile(milliseconds, 0.99))}};
}

double ResidentMegabytes() {
  long size = 0, residentPages = 0;
  // The first two fields are the total and the resident size, both in pages; the total is read
  // just to get past it.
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
    // There is nothing to report, but InOwnProcess still parses the file: an empty Figures is
    // written as null, which is valid JSON.
    return Figures();
  });
  // The machine's pace drifts over the minutes that the game takes, so the bare loop runs before
  // and after it, and its frames are taken together. The rest is from its first run.
  const auto measureBare = [&] {
    return InOwnProcess(folder, [&] { return MeasureBareLoop(options); });
  };
  Figures bare = measureBare();
  const Figures game = InOwnProcess(folder, [&] { return MeasureGame(options); });
  const Figures bareAfter = measureBare();
  // The raw frame times of both runs are joined before the percentiles are taken, because a median
  // or p99 of the whole cannot be had from those of the halves.
  auto bareFrames = bare.at("frames_ms").get<std::vector<double>>();
  const auto laterFrames = bareAfter.at("frames_ms").get<std::vector<double>>();
  bareFrames.insert(bareFrames.end(), laterFrames.begin(), laterFrames.end());
  bare["frame"] = FrameFigures(bareFrames);
  bare.erase("frames_ms");

  fmt::print("{}\n", Judged(game, bare).dump(2));
  return 0;
}

}  // namespace patience::lab
