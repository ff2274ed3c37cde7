/*
 * Builds one cell as a column: a heading, six lines of figures and a divider. The win rate has no
 * line here. The component gets the finished View last, once the rows have bound their texts in
 * it.
 */
#include "data/config/vo_game_config.h"
#include "engine/ui/kit/kit.h"
#include "gameflow/statistics/figure_table.h"
#include "gameflow/statistics/statistics_cell.h"

namespace patience {

Node& BuildStatisticsCell(Node& parent) {
  using namespace statistics;
  // The newer flow has one cell to a page, with no heading, and its lines spread out to fill that.
  const float lineHeight = VoGameConfig::VersionIsNew() ? 79 : 56;
  // In the older flow the parts fill the height exactly: 48 + 6 * 56 + 16 = 400. In the newer one,
  // with heading and divider hidden, the lines take 6 * 79 = 474.
  Node& cell = kit::Column(parent, place::Wide(StatisticsCell::kHeight), 0);
  StatisticsCell::View view;
  view.m_goTitle = kit::Box(cell, place::Wide(48), theme::kFeltDark, 12).node();
  view.m_textTitle = kit::Label(*view.m_goTitle, place::Fill(kRowInset, 2, kRowInset, 2),
                                {.color = kWhite, .bold = true, .align = TextAlign::Left});
  // The pointers lead into `view`, so it can be moved only after the loop. SetStatisticsCellData
  // writes to all six texts, so each needs its row here.
  const std::pair<Line, Ref<Text>*> rows[] = {{kWon, &view.m_textGameWon},
                                              {kCompleted, &view.m_textGameCompleted},
                                              {kBestScore, &view.m_textBestScore},
                                              {kFewestMoves, &view.m_textFewestMoves},
                                              {kShortestTime, &view.m_textShortestTime},
                                              {kTotalTime, &view.m_textTotalTime}};
  for (const auto& [line, value] : rows) AddFigureRow(cell, line, lineHeight, {value});
  view.m_goLine = kit::Group(cell, place::Wide(16));
  kit::Divider(*view.m_goLine);
  cell.Add<StatisticsCell>(std::move(view));
  return cell;
}

}  // namespace patience
