/*
 * Builds the win reward dialog: a sheet with two prizes and the star bar, a hint to continue, a
 * dimming mask and a button for taps anywhere. The helpers fill in a View, which the component
 * takes over at the end. The order of the root's children matters: the mask comes after the sheet
 * and the hint to cover them, and the button comes last to receive the taps.
 */
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/win_reward_dialog.h"

namespace patience {
namespace {

constexpr float kPrizeX = 128;

void BuildStarBar(Node& body, WinRewardDialog::View& view) {
  Node& row = kit::Group(body, place::Wide(112));
  constexpr Place kBar = place::Wide(36, 56);
  view.m_imageSliderBar = kit::ProgressBar(row, kBar);
  view.m_textCount = kit::Label(row, kBar, {.bold = true});
  view.m_imageSliderStar = kit::Picture(row, place::Left(44, 2, 72, 72), "items/star").node();
  view.m_goStarBoxIcon =
      kit::Picture(row, place::Right(-52, 12, 112, 112), "items/star_box_closed").node();
}

/// The prizes lie over the whole sheet, since they fly across it.
void BuildPrizes(Node& body, Node& sheet, WinRewardDialog::View& view) {
  Node& wells = kit::Group(body, place::Wide(256));
  // The star bar is already in the body, so the wells have to be moved ahead of it.
  wells.SetAsFirstSibling();
  const auto prize = [&](float x, std::string_view sprite, Ref<Node>& icon, Ref<Text>& caption) {
    Node& well =
        kit::Box(wells, place::Center(x, 0, 240, 256), theme::kFeltDark, theme::kButtonCorner)
            .node();
    ornaments::Rays(well, place::Center(0, 24, 232, 232));
    caption = ornaments::Headline(well, place::AlongBottom(48, 12, 12), "", theme::kTitleText);
    icon = kit::Picture(sheet, place::Top(x, -200, 128, 128), sprite).node();
    // The icon hangs from the sheet, not from its well, and must keep its own place there.
    icon->ignoreLayout = true;
    // Appear turns the icon from here back to 0 while it grows.
    icon->rotation = 120;
  };
  prize(-kPrizeX, "items/star", view.m_goStarIcon, view.m_textStar);
  prize(kPrizeX, "items/exp", view.m_goExpIcon, view.m_textExp);
  view.m_textStar->text = Tr("1 Star");
}

}  // namespace

Node& BuildWinRewardDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "WinRewardDialog"});
  WinRewardDialog::View view;
  view.m_goDialog = frame.sheet;
  ornaments::RibbonTitle(frame, "Rewards");
  BuildStarBar(frame.body, view);
  BuildPrizes(frame.body, frame.sheet, view);

  view.m_textContinue = ornaments::ContinueHint(frame.root, place::Center(0, -320, 480, 48));
  view.m_goMask = kit::Box(frame.root, place::Fill(), theme::kDim).node();
  view.m_goMask->SetActive(false);
  view.m_buttonContinue = ornaments::TapAnywhere(frame.root, "Continue");
  frame.root.Add<WinRewardDialog>(std::move(view));
  return frame.root;
}

}  // namespace patience
