/*
 * Finds statistics records by key, sums them into Figures and writes those as text for the tables.
 * Collect does the lookup for both the lists and FiguresOf, and Total does the summing. A best
 * value of 0 means none yet throughout, and LinesOf puts the texts in the order of Line.
 */
#include "gameflow/statistics/statistics_records.h"

#include <fmt/format.h>

#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "gameflow/start/spider_variant.h"
#include "spider/rules/board/card.h"

namespace patience::statistics {
namespace {

// Lies outside the indexes that SpiderRecords runs through, so SpiderTotal can add these games
// without counting any twice.
constexpr int kNoSequenceIndex = -1;

// A key without a record adds nothing, so a list can be shorter than the number of keys tried.
void Collect(Records& records, Period period, const std::string& key) {
  auto& data = DataManager::S();
  auto* record = period == Period::History ? data.GetHistroyGameStatisticsDataByKey(key)
                                           : data.GetTodayGameStatisticsDataByKey(key);
  if (record) records.push_back(record);
}

// 0 stands for no value on either side: 0 and 120 give 120, 120 and 0 stay 120, and 120 and 95
// give 95.
void KeepLowest(int& lowest, int value) {
  if (value != 0 && (lowest == 0 || value < lowest)) lowest = value;
}

}  // namespace

Records SpiderRecords(Period period) {
  Records records;
  for (int suits = 1; suits <= Spider::kSuitCount; ++suits) {
    for (int index = 0; index < spider_variant::kSequenceIndexes; ++index) {
      Collect(records, period, GameStatisticsData::SpiderKey(period, suits, index));
    }
  }
  return records;
}

Records SolitaireRecords(Period period) {
  Records records;
  for (int drawn : {1, 3})
    Collect(records, period, GameStatisticsData::SolitaireKey(period, drawn));
  return records;
}

void ClearNewRecordFlags(const Records& records) {
  for (auto* record : records) {
    // The setter is called just for flags that are set, which leaves the other records untouched.
    if (record->haveNewRecord()) record->set_haveNewRecord(false);
  }
}

Figures FiguresOf(Period period, const std::string& key) {
  Records records;
  Collect(records, period, key);
  return Total(records);
}

// An empty list gives all zeros.
Figures Total(const Records& records) {
  Figures total;
  for (const auto* record : records) {
    total.wins += record->winCount();
    total.completed += record->playCount();
    total.bestScore = std::max(total.bestScore, record->bestScore());
    KeepLowest(total.fewestMoves, record->fewestMoves());
    KeepLowest(total.shortestTime, record->shorestTime());
    total.totalTime += record->totalTime();
  }
  return total;
}

Figures SpiderTotal(Period period) {
  Figures total = Total(SpiderRecords(period));
  const Figures other =
      FiguresOf(period, GameStatisticsData::SpiderKey(period, 1, kNoSequenceIndex));
  total.wins += other.wins;
  total.completed += other.completed;
  return total;
}

NumberStyle NumberStyle::Current() {
  return {Tr("DecimalMark"), Tr("ThousandsMark"), Tr("PercentFormat")};
}

std::string NumberStyle::Percent(std::string_view figure) const {
  // The mark is replaced before the figure enters the format, so a point in the format itself
  // stays. "67.00" with "," and "{0} %" becomes "67,00 %".
  return Format(percentFormat, ReplaceAll(std::string(figure), ".", decimalMark));
}

std::string NumberStyle::Whole(std::int64_t value) const {
  const std::string digits = std::to_string(value);
  const std::size_t first = value < 0 ? 1 : 0;  // after the sign
  std::string text = digits.substr(0, first);
  for (std::size_t i = first; i < digits.size(); ++i) {
    // A mark goes before a digit when the digits from there on make whole groups of three: in
    // 15278 that is the 2, for "15,278". The first digit never gets one, so 123456 doesn't start
    // with a mark.
    if (i > first && (digits.size() - i) % 3 == 0) text += thousandsMark;
    text += digits[i];
  }
  return text;
}

std::string WinRateText(int wins, int completed, const NumberStyle& style) {
  if (completed <= 0) return "-";
  // 64 bits, so that the products below can't overflow an int.
  const std::int64_t won = wins;
  std::int64_t percent = won * 100 / completed;
  // Compares twice the remainder with the divisor, which rounds without floating point. 3 of 8 is
  // 37 with rest 4, a tie, and the odd 37 becomes 38; 1 of 8 is 12 with rest 4 and stays 12.
  const std::int64_t twiceTheRest = won * 100 % completed * 2;
  if (twiceTheRest > completed || (twiceTheRest == completed && percent % 2 != 0)) ++percent;
  // The decimals follow the quotient, not the percentage, and are always zeros: 1 of 4 is 0.25 and
  // gives "25.00%".
  const char* decimals = won % completed == 0 ? "" : won * 10 % completed == 0 ? ".0" : ".00";
  return style.Percent(fmt::format("{}{}", percent, decimals));
}

std::array<std::string, kLines> LinesOf(const Figures& figures) {
  const NumberStyle style = NumberStyle::Current();
  // Callers index this array by Line, so both orders have to change together.
  return {style.Whole(figures.wins),
          style.Whole(figures.completed),
          WinRateText(figures.wins, figures.completed, style),
          style.Whole(figures.bestScore),
          style.Whole(figures.fewestMoves),
          DataManager::GetMinSecString(figures.shortestTime),
          DataManager::GetMinSecString(figures.totalTime)};
}

}  // namespace patience::statistics
