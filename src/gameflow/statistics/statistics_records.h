#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/progress/game_statistics_data.h"

// The statistics records, gathered, summed and put into words.

namespace patience::statistics {

using Period = GameStatisticsData::Period;
using Records = std::vector<GameStatisticsData*>;

/// The figures of one record, or of several together. A best value of 0 is none yet.
struct Figures {
  int wins = 0;
  int completed = 0;
  int bestScore = 0;
  int fewestMoves = 0;
  int shortestTime = 0;
  int totalTime = 0;
};

/// The lines of a table of figures, in their order.
enum Line {
  kWon,
  kCompleted,
  kWinRate,
  kBestScore,
  kFewestMoves,
  kShortestTime,
  kTotalTime,
  kLines
};

/// Those of the sixteen variants.
Records SpiderRecords(Period period);
/// Draw one, then draw three.
Records SolitaireRecords(Period period);
void ClearNewRecordFlags(const Records& records);

/// All 0 for a key that has no record.
Figures FiguresOf(Period period, const std::string& key);
Figures Total(const Records& records);
/// The one-suit games without a sequence index count only as games won and completed.
Figures SpiderTotal(Period period);

/// How a language writes its figures: "67.00%" and "15,278" in English, "67,00 %" and "15.278" in
/// German.
struct NumberStyle {
  std::string decimalMark = ".";
  std::string thousandsMark = ",";
  std::string percentFormat = "{0}%";  // {0} is the figure

  /// The player's language's.
  static NumberStyle Current();
  /// `figure` is written with a point, such as "67.00".
  std::string Percent(std::string_view figure) const;
  /// With a mark between each group of three digits.
  std::string Whole(std::int64_t value) const;
};

/// To a whole percent, ties to even, with as many decimals as the quotient has, two at most: 1 of 1
/// is "100%", 1 of 2 "50.0%" and 2 of 3 "67.00%". "-" without a completed game.
std::string WinRateText(int wins, int completed, const NumberStyle& style = {});
/// Written in the player's language.
std::array<std::string, kLines> LinesOf(const Figures& figures);

}  // namespace patience::statistics
