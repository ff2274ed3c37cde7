/*
 * Builds the nodes of the result dialog and gathers the references in a `View`, which moves into
 * the component at the end, when it is complete. The strip of games and the inner frame lie in one
 * group, while the buttons hang on the root and so stay when that group is hidden. Parts whose
 * showing depends on the game or the offer, such as the strip, the red dot and the pulse, start
 * switched off, and the component switches them on.
 */
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/result/result_dialog.h"
#include "shell/actions/scale_action.h"

namespace patience {
namespace {

constexpr float kButtonsY = -384;
constexpr float kRowHeight = 64;

/// A sheet whose paper comes in two halves, each cut to its own rectangle.
Node& SplitSheet(Node& parent, const Place& place) {
  Node& sheet = kit::Group(parent, place);
  kit::Shadow(sheet, place::Fill(), theme::kDialogCorner);
  // Each box is twice as wide as its half, so the mask cuts off the rounded corners in the middle
  // and leaves the outer ones. Once `JoinBackgroundHalves` has run on a frame 600 wide, each half
  // is 300 and its box 600: the left one runs from 0 to 2 halves, the right one from -1 to 1.
  for (const auto& [name, start] : {std::pair{"ImageInnerBGL", 0.f}, {"ImageInnerBGR", -1.f}}) {
    Node& half = kit::Group(sheet, place::Fill(), name);
    // The inner frame stacks its children; without this the halves would take places among the
    // rows instead of filling the sheet.
    half.ignoreLayout = true;
    half.Add<Mask>();
    kit::Box(half, {{start, 0}, {start + 2, 1}}, theme::kPaper, theme::kDialogCorner);
  }
  return sheet;
}

Node& AddRow(ResultDialog::View& view, float height, Color color) {
  Node& row =
      kit::Box(*view.m_goScoreData, place::Wide(height), color, theme::kButtonCorner).node();
  // The order of building is the order in which `Appear` brings the rows in.
  view.m_listCaptions.push_back(row);
  return row;
}

void AddFigure(ResultDialog::View& view, std::string_view icon, std::string term, Ref<Text>& value,
               Ref<Node>& badge) {
  Node& row = AddRow(view, kRowHeight, theme::kPaperShade);
  kit::Icon(row, place::Left(36, 0, 36, 36), icon, theme::kAction);
  // The 276 on the right is kept free for the badge and the figure.
  kit::Label(row, place::Fill(68, 4, 276, 4), {.term = std::move(term), .align = TextAlign::Left});
  value = kit::Label(row, place::Right(-90, 0, 140, 56),
                     {.size = theme::kTitleText, .bold = true, .align = TextAlign::Right});
  badge = kit::Box(row, place::Right(-216, 0, 104, 36), theme::kRed, 18).node();
  kit::Label(*badge, place::Fill(8, 0, 8, 0),
             {.term = "Best!", .size = theme::kSmallText, .color = kWhite, .bold = true});
}

void BuildInnerFrame(Node& layout, ResultDialog::View& view) {
  // It stands on its lower edge, and is as tall as its rows.
  Node& frame = SplitSheet(layout, place::Center(0, -184, theme::kDialogWidth, 0));
  view.m_goInnerFrame = frame;
  // Scaling works from the pivot too, so the frame unrolls upwards from this edge.
  frame.pivot.y = 0;
  auto& stack = frame.Add<StackLayout>(StackLayout::Axis::Vertical, theme::kGrid);
  stack.fitContent = true;
  stack.paddingEnd = theme::kGrid;
  ornaments::Ribbon(kit::Group(frame, place::Wide(72)), place::Top(0, -14, 540, 126), "You Win!");

  // `AddRow` puts its rows into this column, so it must be set before the first of them.
  view.m_goScoreData = kit::Column(frame, place::Wide(0, theme::kDialogPadding), theme::kGrid);
  Node& reward = AddRow(view, 104, kClear);
  kit::Picture(reward, place::Center(-72, 4, 112, 112), "items/coins_medium");
  view.m_textShowReward =
      kit::Label(reward, place::Center(92, 0, 200, 80),
                 {.size = 60, .color = theme::kGoldInk, .bold = true, .align = TextAlign::Left});
  AddFigure(view, "score", "Score", view.m_textShowScoreText, view.m_goBestScore);
  AddFigure(view, "clock", "Time", view.m_textShowTimeText, view.m_goBestTime);
  AddFigure(view, "moves", "Moves", view.m_textShowMoveText, view.m_goBestMoves);
  view.m_textBeatInfo = kit::Label(AddRow(view, 72, theme::kFeltDark), place::Fill(12, 0, 12, 0),
                                   {.size = theme::kSmallText, .color = kWhite});

  Node& links = kit::Row(frame, place::Wide(56), 3 * theme::kGrid);
  static const kit::SharedTerms kLinkTerms = kit::ShareSize({"Statistics", "Share"});
  const auto link = [&links](std::string name, std::string_view icon, std::string term) -> Button& {
    Button& button = kit::BareButton(links, place::Sized(176, 56), std::move(name));
    kit::Icon(button.node(), place::Left(32, 0, 32, 32), icon, theme::kAction);
    kit::Label(button.node(), place::Fill(56, 0, 0, 0),
               {.term = std::move(term),
                .size = theme::kSmallText,
                .color = theme::kAction,
                .bold = true,
                .align = TextAlign::Left,
                .shared = kLinkTerms});
    return button;
  };
  view.m_buttonStat = link("Statistics", "statistics", "Statistics");
  view.m_imageRedPoint = kit::RedDot(view.m_buttonStat->node(), {-160, -12});
  // Stays off until `recvRefreshGameStatRedPoint` finds a new record of today.
  view.m_imageRedPoint->SetActive(false);
  view.m_shareButton = link("Share", "share", "Share");
}

void BuildMoreGames(Node& layout, ResultDialog::View& view) {
  // The strip's top edge is at -264 + 72 = -192, just below the inner frame's lower edge at -184.
  // When the strip stays off, `LowerInnerFrame` moves the frame down by 50 into its place.
  constexpr Place kStrip = place::Center(0, -264, theme::kDialogWidth, 144);
  view.m_goBbanerArea = kit::Group(layout, kStrip, "BigBannerArea");
  view.m_goMoreGameFrame = SplitSheet(layout, kStrip);
  view.m_scrollMoreGames = kit::Scroll(*view.m_goMoreGameFrame, place::Fill(5), true);
  // A cell without its button is top-heavy.
  view.m_scrollMoreGames->content->anchoredPosition.y = -16;
  // The cells spread over the width that `SetUpMoreGames` gives the row.
  view.m_scrollMoreGames->content->Add<StackLayout>(StackLayout::Axis::Horizontal).pack =
      StackLayout::Pack::Spread;
  view.m_goMoreGameFrame->SetActive(false);
}

void BuildButtons(Node& root, ResultDialog::View& view) {
  view.m_buttonShowDone =
      kit::TextButton(root, place::Center(-144, kButtonsY, 272, 80),
                      {.name = "Done", .term = "Done", .size = theme::kTitleText});
  view.m_buttonShowFreeCoin =
      kit::TextButton(root, place::Center(144, kButtonsY, 272, 80),
                      {.name = "FreeCoins", .style = kit::Style::Video, .size = 36});
  // Both buttons pop in while they are not interactable; dimmed, they would seem to be disabled
  // until the tween ends.
  view.m_buttonShowDone->dimWhenNotInteractable = false;
  view.m_buttonShowFreeCoin->dimWhenNotInteractable = false;

  view.m_textMultiple = kit::LabelOf(*view.m_buttonShowFreeCoin);
  Node& face = *view.m_textMultiple->node().Parent();
  // Relies on the button's style to put the video icon first among the children of its face.
  view.m_goVideoButtonVideoIcon = face.Child(0);
  kit::Put(*view.m_goVideoButtonVideoIcon, place::Center(-66, 0, 44, 44));
  view.m_goVideoButtonCoinIcon =
      kit::Picture(face, place::Center(10, 0, 48, 48), "items/coin").node();
  kit::Put(view.m_textMultiple->node(), place::Center(68, 0, 64, 56));
  auto& pulse = view.m_buttonShowFreeCoin->node().Add<ScaleAction>();
  pulse.SetScaleInfo(0.6f, 1.05f, -1, true, true, true);
  // Only the 7 times offer pulses; `OnFreeCoinAppeared` switches it on.
  pulse.SetEnabled(false);

  // The dialog shows or hides this box as the parent of its text, so the text must stay its direct
  // child.
  Node& policy =
      kit::Box(root, place::Center(144, kButtonsY - 64, 272, 32), theme::kBar, theme::kGrid).node();
  view.m_textPolicyInfo = kit::Label(policy, place::Fill(), {.size = 20, .color = kWhite});
}

}  // namespace

Node& BuildResultDialog(Node& parent) {
  Node& root = kit::Overlay(parent, {.name = "ResultDialog"}).root;
  ResultDialog::View view;
  view.m_goNoBbanner = kit::Group(root);
  BuildMoreGames(*view.m_goNoBbanner, view);
  BuildInnerFrame(*view.m_goNoBbanner, view);
  BuildButtons(root, view);
  ornaments::Confetti(root, {0, 260});
  root.Add<ResultDialog>(std::move(view)).hideAD = true;
  return root;
}

}  // namespace patience
