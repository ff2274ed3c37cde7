#include "engine/ui/kit/kit.h"
#include "gameflow/aids/pause_panel.h"

namespace patience {
namespace {

// The input blocker may be up when the game is paused, and waits for game time to pass.
constexpr int kOrderOverBlocker = 101;

Button& SoundSwitch(Node& column) {
  auto& button = kit::LabelledRow(column, {.name = "Sound", .term = "Sound", .icon = "sound"}, 112)
                     .Add<Button>();
  button.feedback = 0.3f;
  Node& track = kit::Box(button.node(), place::Right(-56, 0, 112, 44), kWhite, 22).node();
  track.name = "SwitchBG";
  kit::Box(track, place::Sized(36, 36), kWhite, 18).node().name = "ImageSwitch";
  return button;
}

/// Writes "Free coins" and a coin across a bar; answers the label of the amount.
Text& OfferCoins(Node& bar, Color ink, bool grey) {
  kit::Label(bar, place::Fill(72, 4, 160, 9),
             {.term = "Free Coins", .color = ink, .bold = true, .align = TextAlign::Left});
  kit::Picture(bar, place::Right(-128, 2, 44, 44), "items/coin").grey = grey;
  return kit::Label(bar, place::Right(-60, 2, 84, 48), {.size = 28, .color = ink, .bold = true});
}

void BuildVideoBars(Node& column, PausePanel& panel) {
  constexpr Place kBar = place::Wide(theme::kButtonHeight);
  panel.m_buttonWatchVideo =
      kit::TextButton(column, kBar, {.name = "WatchVideo", .style = kit::Style::Video});
  panel.m_goBottomBarEnable = panel.m_buttonWatchVideo->node();
  panel.m_textWatchReward = OfferCoins(*panel.m_goBottomBarEnable, kWhite, false);

  Node& unavailable = kit::Box(column, kBar, theme::kPaperShade, theme::kButtonCorner).node();
  kit::Icon(unavailable, place::Left(36, 2, 36, 36), "video", theme::kQuietInk);
  panel.m_textWatchRewardDisable = OfferCoins(unavailable, theme::kQuietInk, true);
  panel.m_goBottomBarDisable = unavailable;
}

void BuildResultBox(Node& root, PausePanel& panel) {
  auto box = kit::Dialog(root, {.name = "WatchResult",
                                .title = "Free Coins",
                                .width = 480,
                                .layer = SortingLayer::SystemLayer,
                                .order = kOrderOverBlocker + 1});
  box.close.node().SetActive(false);
  Node& content = kit::Group(box.body, place::Wide(184));
  panel.m_imageRewardIcon =
      kit::Picture(content, place::Top(0, -64, 128, 128), "items/coins_medium");
  panel.m_textRewardCount =
      kit::Label(content, place::AlongBottom(56),
                 {.size = theme::kHugeText, .color = theme::kGoldInk, .bold = true});
  panel.m_textContent = kit::Label(content, place::Fill(), {});
  panel.m_buttonDone =
      kit::TextButton(box.footer, kit::FooterButton(), {.name = "Done", .term = "Done"});
  panel.m_goWatchResultDialog = box.root;
  box.root.SetActive(false);
}

}  // namespace

Node& BuildPausePanel(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "PausePanel",
                                    .title = "Paused",
                                    .layer = SortingLayer::SystemLayer,
                                    .order = kOrderOverBlocker});
  auto& panel = frame.root.Add<PausePanel>();
  panel.hideAD = true;
  frame.close.node().SetActive(false);

  panel.m_rawImageBG = kit::Picture(frame.root, place::Fill(), "backgrounds/0");
  panel.m_rawImageBG->fit = Image::Fit::Cover;
  panel.m_rawImageBG->node().SetAsFirstSibling();
  frame.backdrop.node().Require<Image>().color.a = 0.25f;

  panel.m_goPauseTitle = frame.title.node();
  panel.m_goQuitTitle = frame.title.node().Copy(*frame.title.node().Parent());
  panel.m_goQuitTitle->Require<Text>().text = Tr("Leave the game?");

  panel.m_imageAD = kit::Picture(frame.body, place::Wide(340), "items/logo");
  kit::Divider(frame.body);
  panel.m_buttonSound = SoundSwitch(frame.body);
  BuildVideoBars(frame.body, panel);
  panel.m_buttonQuit =
      kit::TextButton(frame.footer, kit::FooterButton(2),
                      {.name = "Quit", .term = "Quit", .style = kit::Style::Plain});
  panel.m_buttonStart =
      kit::TextButton(frame.footer, kit::FooterButton(2), {.name = "Continue", .term = "Continue"});
  BuildResultBox(frame.root, panel);
  return frame.root;
}

Node& BuildPauseIOSPanel(Node& parent) {
  Node& root = BuildPausePanel(parent);
  root.name = "PauseIOSPanel";
  root.Require<PausePanel>().screenId = Halvo::eUIClassName::PauseIOSPanel;
  return root;
}

}  // namespace patience
