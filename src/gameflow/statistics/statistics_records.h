#pragma once

#include <array>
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

/// How a language writes a percentage: "67.00%" in English, "67,00 %" in German.
struct PercentStyle {
  std::string decimalMark = ".";
  std::string format = "{0}%";  // {0} is the figure

  /// The player's language's.
  static PercentStyle Current();
  /// `figure` is written with a point, such as "67.00".
  std::string Write(std::string_view figure) const;
};

/// To a whole percent, ties to even, with as many decimals as the quotient has, two at most: 1 of 1
/// is "100%", 1 of 2 "50.0%" and 2 of 3 "67.00%". "-" without a completed game.
std::string WinRateText(int wins, int completed, const PercentStyle& style = {});
std::array<std::string, kLines> LinesOf(const Figures& figures);

}  // namespace patience::statistics
