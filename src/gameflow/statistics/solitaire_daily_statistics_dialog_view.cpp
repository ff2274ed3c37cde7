/*
 * Builds the dialog as a band of column heads over a table with two values to a row, followed by a
 * hint that the dialog shows for today's figures only. The heads and the rows take their measures
 * from the same constants, kRowInset and kValueWidth, which keeps them in line.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/statistics/solitaire_daily_statistics_dialog.h"

namespace patience {
namespace {

void AddHeads(Node& table) {
  using statistics::kRowInset, statistics::kValueWidth;
  Node& band = kit::Box(table, place::Wide(64), theme::kFeltDark, theme::kButtonCorner).node();
  // The right inset, 16 + 2 * 128 = 272, keeps the name out of the two value columns.
  kit::Label(band, place::Fill(kRowInset, 4, kRowInset + 2 * kValueWidth, 4),
             {.term = "Solitaire", .color = kWhite, .bold = true, .align = TextAlign::Left});
  // The first head is placed at -16 - 192 + 4 = -204 and the second one column further, at -76.
  // Each is 128 - 8 = 120 wide.
  float x = -kRowInset - 1.5f * kValueWidth + 4;
  for (const char* term : {"1 Card", "3 Cards"}) {
    kit::Label(band, place::Right(x, 0, kValueWidth - 8, 56),
               {.term = term,
                .size = theme::kSmallText,
                .color = theme::kGold,
                .bold = true,
                .align = TextAlign::Right});
    x += kValueWidth;
  }
}

}  // namespace

Node& BuildSolitaireDailyStatisticsDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "SolitaireDailyStatisticsDialog", .width = 608});
  SolitaireDailyStatisticsDialog::View view;
  view.m_buttonClose = frame.close;
  view.m_textTitle = frame.title;
  Node& table = kit::Column(frame.body, place::Wide(0), 0);
  AddHeads(table);
  // Left and right follow the order of the heads, one card and then three.
  statistics::AddFigureRows(table, 68, view.m_textTodayOneCardDatas,
                            view.m_textTodayThreeCardsDatas);
  view.m_goTodayHint = kit::Paragraph(frame.body, {.term = "TodayStatisticsHint",
                                                   .size = theme::kSmallText,
                                                   .color = theme::kQuietInk})
                           .node();
  frame.root.Add<SolitaireDailyStatisticsDialog>(std::move(view)).hideAD = true;
  return frame.root;
}

}  // namespace patience
