/*
 * Fills one cell with the figures of a single record, found by its key. Without such a record the
 * figures are all 0, and the counts read "0" rather than the "-" of ShowFigures.
 */
#include "gameflow/statistics/statistics_cell.h"

#include "engine/ui/text.h"
#include "gameflow/statistics/statistics_records.h"

namespace patience {

void StatisticsCell::SetStatisticsCellData(const std::string& titleText, bool bHistroy,
                                           const std::string& dataKey) {
  using namespace statistics;
  m_view.m_goTitle->SetActive(!titleText.empty());
  m_view.m_goLine->SetActive(!titleText.empty());
  m_view.m_textTitle->text = titleText;

  // The key is itself made for a period, so `bHistroy` has to name the same one.
  const auto lines = LinesOf(FiguresOf(bHistroy ? Period::History : Period::Today, dataKey));
  m_view.m_textGameWon->text = lines[kWon];
  m_view.m_textGameCompleted->text = lines[kCompleted];
  m_view.m_textBestScore->text = lines[kBestScore];
  m_view.m_textFewestMoves->text = lines[kFewestMoves];
  m_view.m_textShortestTime->text = lines[kShortestTime];
  m_view.m_textTotalTime->text = lines[kTotalTime];
}

}  // namespace patience
