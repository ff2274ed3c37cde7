/*
 * Builds the statistics dialog, with two tabs over two pages of equal height. The first page has a
 * records card and a counts card, whose columns are filled with four-line texts, and the second is
 * a table of figure rows. The View is put together piece by piece and moved into the component at
 * the end. The order of its arrays matters, because DailyStatisticsDialog addresses them by index.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/statistics/daily_statistics_dialog.h"

namespace patience {
namespace {

constexpr float kRowHeight = 68;
// The height of the figure table, used for both pages so that a change of tab leaves the dialog's
// size alone.
constexpr float kPageHeight = kRowHeight * int{statistics::kLines};
constexpr float kCardHeight = (kPageHeight - 2 * theme::kGrid) / 2;
constexpr float kBandHeight = 64;

/// A card under a band of felt that names the variant; answers the room below the band.
Node& AddCard(Node& page, std::string_view icon, Ref<Text>& subTitle) {
  Node& card = kit::Box(page, place::Wide(kCardHeight), kWhite, theme::kButtonCorner).node();
  kit::Outline(card, place::Fill(), theme::kRule, theme::kButtonCorner, 2);
  // Rounded where it follows the card's corners, square where the card's sides go on below it.
  Node& band =
      kit::Box(card, place::AlongTop(kBandHeight), theme::kFeltDark, theme::kButtonCorner).node();
  kit::Box(band, place::AlongBottom(kBandHeight / 2), theme::kFeltDark);
  kit::Icon(band, place::Left(40, 0, 36, 36), icon, theme::kGold);
  subTitle = kit::Label(band, place::Fill(72, 6, 16, 6),
                        {.size = 24, .color = kWhite, .bold = true, .align = TextAlign::Left});
  return kit::Group(card, place::Fill(24, kBandHeight + 4, 24, 4));
}

/// A column of four lines, between two fractions of the card's width.
Text& AddColumn(Node& card, float from, float to) {
  // A column starting at the left edge holds names, in quiet ink on the left. The others hold
  // values, bold and on the right. The exact comparison works because callers pass a literal 0.
  const bool names = from == 0;
  Text& column = kit::Label(card, {{from, 0}, {to, 1}},
                            {.color = names ? theme::kQuietInk : theme::kInk,
                             .bold = !names,
                             .align = names ? TextAlign::Left : TextAlign::Right});
  // Lines match across columns only by their position in the text, so one wrapped line would push
  // those below it out of step.
  column.wrap = false;
  return column;
}

}  // namespace

Node& BuildDailyStatisticsDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "DailyStatisticsDialog", .title = "Todays Statistics"});
  DailyStatisticsDialog::View view;
  view.m_closeButton = frame.close;
  const auto tabs = kit::Tabs(
      frame.body, place::Wide(64),
      {{.name = "ThisMode", .term = "This Mode"}, {.name = "AllModes", .term = "All Modes"}});
  view.m_listReviewModeToggles.assign(tabs.begin(), tabs.end());

  Node& variant = kit::Column(frame.body, place::Wide(kPageHeight));
  Node& records = AddCard(variant, "trophy", view.m_textSubTitles[0]);
  Node& counts = AddCard(variant, "statistics", view.m_textSubTitles[1]);
  // ReloadData fills these by position, 0 to 2 on the records card and 3 and 4 on the counts card.
  view.m_infoTexts = {AddColumn(records, 0, 0.36f), AddColumn(records, 0.36f, 0.66f),
                      AddColumn(records, 0.68f, 1), AddColumn(counts, 0, 0.7f),
                      AddColumn(counts, 0.7f, 1)};

  Node& totals = kit::Column(frame.body, place::Wide(kPageHeight), 0);
  statistics::AddFigureRows(totals, kRowHeight, view.m_textTodayDatas);
  // Starts hidden because m_nReviewModeIndex starts at 0, the variant page. The pages below must
  // stay in the order of the tabs.
  totals.SetActive(false);
  view.m_goShowModes = {variant, totals};

  kit::Paragraph(
      frame.body,
      {.term = "TodayStatisticsHint", .size = theme::kSmallText, .color = theme::kQuietInk});
  frame.root.Add<DailyStatisticsDialog>(std::move(view)).hideAD = true;
  return frame.root;
}

}  // namespace patience
