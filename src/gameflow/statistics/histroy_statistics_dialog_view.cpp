/*
 * Builds the history dialog's tabs, its two pages and the reset button, and gathers the nodes in a
 * View that the component takes over at the end. Both pages have the same height and share one
 * place in the body, since the dialog shows one at a time.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/statistics/histroy_statistics_dialog.h"
#include "gameflow/statistics/statistics_cell.h"

namespace patience {

Node& BuildHistroyStatisticsDialog(Node& parent) {
  constexpr float kRowHeight = 68;
  // Room for all seven lines: 68 * 7 = 476.
  constexpr float kPageHeight = kRowHeight * int{statistics::kLines};
  auto frame =
      kit::Dialog(parent, {.name = "HistroyStatisticsDialog", .title = "Statistics", .width = 608});
  HistroyStatisticsDialog::View view;
  view.m_buttonClose = frame.close;
  // The order matters: the dialog uses a tab's index as its number of suits, with the overview at
  // 0.
  const auto tabs = kit::Tabs(frame.body, place::Wide(64),
                              {{.name = "Overview", .term = "Overview"},
                               {.name = "OneSuit", .term = "1 Suit"},
                               {.name = "TwoSuits", .term = "2 Suit"},
                               {.name = "ThreeSuits", .term = "3 Suit"},
                               {.name = "FourSuits", .term = "4 Suit"}});
  view.m_listSuitDifficultyToggles.assign(tabs.begin(), tabs.end());

  view.m_goOverviewPage = kit::Column(frame.body, place::Wide(kPageHeight), 0);
  statistics::AddFigureRows(*view.m_goOverviewPage, kRowHeight, view.m_textOverviewDatas);

  ScrollView& scroll = kit::Scroll(frame.body, place::Wide(kPageHeight));
  // One page high to begin with. ShowDifficulties sets it anew by the number of rows, while the
  // newer flow's single cell keeps it.
  scroll.content->sizeDelta.y = kPageHeight;
  scroll.content->Add<StackLayout>(StackLayout::Axis::Vertical);
  // Hidden because the dialog starts on the overview.
  scroll.node().SetActive(false);
  view.m_goScrollviewPage = scroll.node();
  view.m_goContentArea = scroll.content;
  view.m_prefabStatisticsCell = BuildStatisticsCell;

  view.m_buttonResetStatistics = kit::TextButton(
      frame.footer, kit::FooterButton(),
      {.name = "Reset", .term = "Reset", .style = kit::Style::Plain, .icon = "replay"});
  // The view is moved from here, so its fields have to be filled before this.
  frame.root.Add<HistroyStatisticsDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
