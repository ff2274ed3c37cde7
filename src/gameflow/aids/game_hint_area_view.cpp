/*
 * Builds the overlay of hints and offers that stands over the table during a deal.
 * BuildGameHintPanel makes one root node with its own canvas and passes it, with a single View, to
 * each builder in turn; the builders create their nodes and store references in that View. The
 * filled View then moves into a GameHintArea component on the same root. No click handler is
 * attached and nothing is switched off here, so that is left to GameHintArea.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/aids/game_hint_area.h"
#include "gameflow/bars/bar_layout.h"
#include "services/ads/banners/fix_banner.h"
#include "shell/widgets/floats_over_cards.h"

namespace patience {
namespace {

// The offers stand above the deal and the count, and in the middle. Spider's columns end above
// whatever of this shows in their lanes.
constexpr float kWidth = 408;
// Lower edge shared by the centred pieces: the top of the bottom bar plus the band that the corner
// texts take up.
constexpr float kFloor = kBottomBarHeight + kCornerBand;
constexpr int kOrderUnderMenu = -5;

// The vertical value is the centre of the piece, so half the height is added to rest its lower
// edge on kFloor. A piece 80 high gets its centre at kFloor + 40, one 184 high at kFloor + 92, and
// both start at the same line.
constexpr Place OnFloor(float width, float height) {
  return place::Bottom(0, kFloor + height / 2, width, height);
}

// The deal and the count sit in the bottom corners, each on a piece of the bar, so that they read
// on any table however light. The hint area sizes each piece to its text, and Spider's columns end
// above them.
void BuildDealLine(Node& root, GameHintArea::View& view) {
  constexpr Color kInk = kWhite.WithAlpha(0.8f);
  constexpr float kCorner = theme::kGrid;
  const kit::TextOptions small{.size = 16, .color = kInk, .align = TextAlign::Left};
  const float x = GameHintArea::kCornerPaddingX, y = GameHintArea::kCornerPaddingY;

  view.m_goGameNumberBG = kit::Box(root, place::BottomLeft(0, 0, 0, 0), theme::kBar, kCorner);
  // The label is inset by the padding on all sides, so the box must measure the text plus twice
  // the padding or the text gets squeezed.
  view.m_textGameNumber = kit::Label(view.m_goGameNumberBG->node(), place::Fill(x, y, x, y), small);

  view.m_goTotalGameCountBG = kit::Box(root, place::BottomRight(0, 0, 0, 0), theme::kBar, kCorner);
  view.m_goGameNumberBG->node().Add<FloatsOverCards>();
  view.m_goTotalGameCountBG->node().Add<FloatsOverCards>();
  Node& count = view.m_goTotalGameCountBG->node();
  constexpr float kIcon = 18;
  // The right inset is 24 wider than the left, 18 for the icon and 6 for the gap. Whoever sizes
  // this box has to count those 24 units as well.
  view.m_textTotalGameCount = kit::Label(count, place::Fill(x, y, x + kIcon + 6, y), small);
  view.m_textTotalGameCount->align = TextAlign::Right;
  // Centred half its width inside the padding, so its right edge lies on the padding line and its
  // left edge 6 units from the text.
  kit::Icon(count, place::Right(-x - kIcon / 2, 0, kIcon, kIcon), "cards", kInk);
}

void BuildMoveHint(Node& root, GameHintArea::View& view) {
  view.m_goTextHintBG = kit::Box(root, OnFloor(kWidth, 80), theme::kBar, theme::kButtonCorner);
  Node& line = view.m_goTextHintBG->node();
  line.Add<FloatsOverCards>();
  // The golden frame is a child of the hint box and reaches 4 units past it on each side. It is
  // made before the label so that the text is drawn over it. Outline and hand hang under it, so
  // switching this one node shows or hides all three.
  Node& guide = kit::Box(line, place::Fill(-4), theme::kAction, theme::kButtonCorner).node();
  kit::Outline(guide, place::Fill(), theme::kGold, theme::kButtonCorner);
  kit::Picture(guide, place::TopLeft(8, 0, 56, 56), "items/pointing_hand");
  view.m_goGuideHintImage = guide;
  view.m_textGameMoveHint = kit::Label(line, place::Fill(20, 6, 20, 6), {.color = kWhite});
  kit::EaseIn(line);
}

// The two buttons stand one above the other at the sheet's width, which the offers beside it
// keep narrow: side by side, "Recommencer" or "Zauberstab" beside its icon would wrap or shrink.
void BuildLoseHint(Node& root, GameHintArea::View& view) {
  // The button width comes to 408 - 2 * 20 = 368.
  constexpr float kInset = 20, kButtonWidth = kWidth - 2 * kInset;
  // Positions are centres: half a button height above the inset puts the lower button's bottom
  // edge 20 units above the sheet's. The upper one sits a button height and one grid step higher,
  // which leaves a gap of exactly kGrid.
  constexpr float kLowerButtonY = kInset + theme::kButtonHeight / 2;
  constexpr float kUpperButtonY = kLowerButtonY + theme::kButtonHeight + theme::kGrid;
  Node& sheet = kit::Sheet(root, OnFloor(kWidth, 264));
  sheet.Add<FloatsOverCards>();
  view.m_goLoseHint = sheet;
  view.m_textLoseHint = kit::Label(sheet, place::AlongTop(72, 12, kInset),
                                   {.term = "No more moves", .size = 28, .bold = true});
  view.m_buttonRestart = kit::TextButton(
      sheet, place::Bottom(0, kUpperButtonY, kButtonWidth, theme::kButtonHeight),
      {.name = "Restart", .term = "Restart", .style = kit::Style::Plain, .size = theme::kBodyText});
  view.m_buttonUseMagic = kit::TextButton(
      sheet, place::Bottom(0, kLowerButtonY, kButtonWidth, theme::kButtonHeight),
      {.name = "UseWand", .term = "Wand", .icon = "wand", .size = theme::kBodyText});
  kit::EaseIn(sheet);
}

// Makes two forms of one offer under a common group: a sheet with a title and a close button, and
// a bare button. Both rest on the same spot and would overlap, so they are meant to be shown one
// at a time through their own references, while m_goCanFinish switches the whole offer.
void BuildFinishOffer(Node& root, GameHintArea::View& view) {
  view.m_goCanFinish = kit::Group(root);
  const kit::ButtonOptions finish{
      .name = "AutoFinish", .term = "Auto Finish", .icon = "auto_finish"};

  Node& sheet = kit::Sheet(*view.m_goCanFinish, OnFloor(kWidth, 184));
  sheet.Add<FloatsOverCards>();
  view.m_goAutoFinishFullType = sheet;
  kit::Label(sheet, place::AlongTop(72, 12, 64),
             {.term = "The rest is easy!", .size = 28, .bold = true});
  view.m_buttonFinish =
      kit::TextButton(sheet, place::Bottom(0, 56, 300, theme::kButtonHeight), finish);
  view.m_buttonAutoFinishClose =
      kit::IconButton(sheet, place::TopRight(-36, -44, 64, 64), "Close", "close", theme::kQuietInk);
  kit::EaseIn(sheet);

  view.m_buttonAutoFinish2 = kit::TextButton(*view.m_goCanFinish, OnFloor(264, 64), finish);
  view.m_goAutoFinishButtonType = view.m_buttonAutoFinish2->node();
  view.m_goAutoFinishButtonType->Add<FloatsOverCards>();
}

void BuildDeveloperButtons(Node& root, GameHintArea::View& view) {
  // Its centre at 232 and height of 64 make the row span 200 to 264 above kFloor, which clears the
  // 184 high finish sheet by 16.
  Node& row = kit::Row(root, place::Bottom(0, kFloor + 232, kWidth, 64), theme::kGrid);
  view.m_goEditorObjects = row;
  row.Add<FloatsOverCards>();
  const auto button = [&row](std::string name, std::string text) -> Button& {
    return kit::TextButton(
        row, place::Sized(112, 64),
        {.name = name, .text = text, .style = kit::Style::Dark, .size = theme::kSmallText});
  };
  view.m_buttonCheatAuto = button("CheatAuto", "Auto");
  view.m_buttonCheatWin = button("CheatWin", "Win");
  view.m_buttonRefreshBox = button("RefreshBox", "Box");
}

}  // namespace

Node& BuildGameHintPanel(Node& parent) {
  Node& root = kit::Group(parent, place::Fill(), "GameHintPanel");
  root.Add<Canvas>(SortingLayer::Hud, kOrderUnderMenu);
  root.Add<FixBanner>();
  GameHintArea::View view;
  BuildDealLine(root, view);
  BuildMoveHint(root, view);
  BuildLoseHint(root, view);
  BuildFinishOffer(root, view);
  BuildDeveloperButtons(root, view);
  // This has to come after all the builders: the View is moved away here, and a reference stored
  // in it later would not reach the component.
  root.Add<GameHintArea>(std::move(view));
  return root;
}

}  // namespace patience
