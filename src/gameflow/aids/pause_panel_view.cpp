/*
 * Builds the pause page, with its result box, and hands the references to PausePanel. Both forms
 * of the title and both video bars are made here; PausePanel switches between them on its first
 * frame, when the panel type and the supply of videos are known. BuildPauseIOSPanel reuses the
 * whole page and changes only its name and the id it closes under.
 */
#include "engine/ui/kit/kit.h"
#include "gameflow/aids/pause_panel.h"
#include "tasks/settings/setting_controls.h"

namespace patience {
namespace {

// The input blocker may be up when the game is paused, and waits for game time to pass.
constexpr int kOrderOverBlocker = 101;

// The button is added to the whole row, so a tap on the label or the icon works the switch too.
// AddSwitchTrack supplies the track that PausePanel later repaints through PaintSwitch.
Button& SoundSwitch(Node& column) {
  auto& button =
      kit::LabelledRow(column, {.name = "Sound", .term = "Sound", .icon = "sound"}, kSwitchWidth)
          .Add<Button>();
  button.feedback = 0.3f;
  AddSwitchTrack(button.node());
  return button;
}

/// Writes "Free coins" and a coin across a bar; answers the label of the amount.
Text& OfferCoins(Node& bar) {
  // The parts are laid out from the right edge by their centres: the amount covers 18 to 102 units
  // from it, the coin 106 to 150, and this label stops at 160. A wider amount would run into the
  // coin.
  kit::Label(bar, place::Fill(72, 4, 160, 9),
             {.term = "Free Coins", .color = kWhite, .bold = true, .align = TextAlign::Left});
  kit::Picture(bar, place::Right(-128, 2, 44, 44), "items/coin");
  return kit::Label(bar, place::Right(-60, 2, 84, 48), {.size = 28, .color = kWhite, .bold = true});
}

/// The offer while no video can be shown: greyed, it says why in place of the coins it would pay.
/// Answers the label of the amount, which stays hidden.
Text& NoVideoNote(Node& bar) {
  kit::Icon(bar, place::Left(36, 0, 36, 36), "video", theme::kQuietInk);
  kit::Label(bar, place::Fill(72, 4, 24, 4),
             {.term = "video is not available",
              .size = theme::kSmallText,
              .color = theme::kQuietInk,
              .align = TextAlign::Left});
  // PausePanel writes the amount into both bars without a test, so this one needs a label too,
  // though it has no size and is never seen.
  Text& amount = kit::Label(bar, place::Sized(0, 0), {});
  amount.node().SetActive(false);
  return amount;
}

void BuildVideoBars(Node& column, PausePanel::View& view) {
  constexpr Place kBar = place::Wide(theme::kButtonHeight);
  view.m_buttonWatchVideo =
      kit::TextButton(column, kBar, {.name = "WatchVideo", .style = kit::Style::Video});
  // The bar is the button's own node, so hiding the bar takes the button away with it.
  view.m_goBottomBarEnable = view.m_buttonWatchVideo->node();
  view.m_textWatchReward = OfferCoins(*view.m_goBottomBarEnable);

  Node& unavailable = kit::Box(column, kBar, theme::kPaperShade, theme::kButtonCorner).node();
  view.m_textWatchRewardDisable = NoVideoNote(unavailable);
  view.m_goBottomBarDisable = unavailable;
}

void BuildResultBox(Node& root, PausePanel::View& view) {
  // One order above the page in the same layer, 102 against 101, so that the result covers it.
  auto box = kit::Dialog(root, {.name = "WatchResult",
                                .title = "Free Coins",
                                .width = 480,
                                .layer = SortingLayer::SystemLayer,
                                .order = kOrderOverBlocker + 1});
  // Done is left as the only button that closes the box, and its handler is what gives the big
  // banner back.
  box.close.node().SetActive(false);
  Node& content = kit::Group(box.body, place::Wide(184));
  view.m_imageRewardIcon =
      kit::Picture(content, place::Top(0, -64, 128, 128), "items/coins_medium");
  view.m_textRewardCount =
      kit::Label(content, place::AlongBottom(56),
                 {.size = theme::kHugeText, .color = theme::kGoldInk, .bold = true});
  // Fills the same area as the icon and the amount. They do not collide, because ShowVideoResult
  // leaves either the message or the amount empty.
  view.m_textContent = kit::Label(content, place::Fill(), {});
  view.m_buttonDone =
      kit::TextButton(box.footer, kit::FooterButton(), {.name = "Done", .term = "Done"});
  view.m_goWatchResultDialog = box.root;
  box.root.SetActive(false);
}

}  // namespace

Node& BuildPausePanel(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "PausePanel",
                                    .title = "Paused",
                                    .layer = SortingLayer::SystemLayer,
                                    .order = kOrderOverBlocker});
  PausePanel::View view;
  // The page is left through its footer buttons, which also take care of game time, so the frame's
  // own close button is hidden.
  frame.close.node().SetActive(false);

  view.m_rawImageBG = kit::Picture(frame.root, place::Fill(), "backgrounds/0");
  view.m_rawImageBG->fit = Image::Fit::Cover;
  // The table picture is made after the frame's parts and would cover them, so it moves to the
  // back. The backdrop now lies over it and is thinned to a quarter so that the table shows
  // through.
  view.m_rawImageBG->node().SetAsFirstSibling();
  frame.backdrop.node().Require<Image>().color.a = 0.25f;

  view.m_goPauseTitle = frame.title.node();
  // A copy keeps the place and style of the pause title, so only the text has to change.
  // OnFirstFrame then shows one of the two.
  view.m_goQuitTitle = frame.title.node().Copy(*frame.title.node().Parent());
  view.m_goQuitTitle->Require<Text>().text = Tr("Leave the game?");

  view.m_imageAD = kit::Picture(frame.body, place::Wide(340), "items/logo");
  kit::Divider(frame.body);
  view.m_buttonSound = SoundSwitch(frame.body);
  BuildVideoBars(frame.body, view);
  view.m_buttonQuit = kit::TextButton(frame.footer, kit::FooterButton(2),
                                      {.name = "Quit", .term = "Quit", .style = kit::Style::Plain});
  view.m_buttonStart =
      kit::TextButton(frame.footer, kit::FooterButton(2), {.name = "Continue", .term = "Continue"});
  BuildResultBox(frame.root, view);
  frame.root.Add<PausePanel>(std::move(view)).hideAD = true;
  return frame.root;
}

Node& BuildPauseIOSPanel(Node& parent) {
  Node& root = BuildPausePanel(parent);
  root.name = "PauseIOSPanel";
  // Without this, Continue would try to close a panel named PausePanel, while this page was opened
  // as a dialog.
  root.Require<PausePanel>().screenId = Halvo::eUIClassName::PauseIOSPanel;
  return root;
}

}  // namespace patience
