/*
 * Builds the medal bar as a tree of nodes with a button for its root: the crown and its count, a
 * progress bar that carries the medals, the chevron and the red badge. The parts are gathered in
 * one view, which is handed to the MedalBar component at the end. Texts that depend on the month
 * or on stored crowns are left for that component to fill.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/challenge/medals/medal_bar.h"
#include "shell/res_mgr.h"

namespace patience {
namespace {

using challenge::Medal;

constexpr float kLineY = 14;
constexpr float kLabelDrop = 48;

/// A point of the track, from 0 to 1.
Place OnTrack(float share, float y, float width, float height) {
  // The share is the horizontal anchor, so a child keeps to its part of the track: on the 432 wide
  // track a share of 0.5 lies 216 from the left end.
  return place::At({share, 0.5f}, 0, y, width, height);
}

Text& AddFigure(Node& parent, const Place& place, std::string text) {
  return kit::Label(parent, place, {.text = std::move(text), .color = kWhite, .bold = true});
}

void AddMarks(Node& track, MedalBar::View& view) {
  for (const Medal medal : challenge::kMedals) {
    const float share = BarMark(medal);
    const Sprite sprite = ResMgr::S().GetMedalSmallSprite(static_cast<int>(medal));
    view.m_SpriteTrophx[medal] = kit::Picture(track, OnTrack(share, 6, 72, 72), sprite).node();
    // The last figure depends on the month, and is the bar's to set.
    view.m_TextLastOneTrophx = AddFigure(track, OnTrack(share, -kLabelDrop, 72, 32),
                                         std::to_string(CrownsNeeded(medal, 0)));
  }
}

}  // namespace

Node& BuildMedalBar(Node& parent) {
  Button& button = kit::BareButton(parent, place::Sized(MedalBar::kWidth, 116), "Medals");
  button.dimWhenNotInteractable = false;
  button.feedback = 0.4f;
  Node& root = button.node();
  MedalBar::View view{.m_buttonShowMedalDialog = button};
  kit::Box(root, place::Fill(), theme::kBar, theme::kButtonCorner);

  view.m_SpriteCrown =
      kit::Picture(root, place::Left(60, kLineY + 4, 64, 64), "items/crown").node();
  view.m_TextGrownText = AddFigure(root, place::Left(60, kLineY - kLabelDrop, 104, 32), "");
  view.m_TextGrownText->color = theme::kGold;

  Slider& fill = kit::ProgressBar(root, place::Center(12, kLineY, 432, 24), theme::kGold,
                                  kWhite.WithAlpha(0.18f));
  view.m_SpriteFillObj = fill;
  view.m_StartPoint = kit::Group(fill.node(), OnTrack(0, 0, 0, 0), "StartPoint");
  AddMarks(fill.node(), view);
  Node& sparkles = ornaments::Sparkles(fill.node(), OnTrack(0, 0, 0, 0));
  sparkles.SetActive(false);
  // The slider's value is used directly as a share of the track, so it has to run from 0 to 1. At
  // 0.25 the sparkles stand 108 along the track.
  fill.onValueChanged.Add(
      &sparkles, [&sparkles](float value) { kit::Put(sparkles, OnTrack(value, 0, 0, 0)); });
  view.m_SpriteParticle = sparkles;

  view.chevron = kit::Icon(root, place::Right(-26, 0, 36, 36), "chevron_right").node();
  Node& badge = kit::Box(root, place::TopRight(-12, -6, 40, 40), theme::kRed, 20).node();
  view.m_SpriteRedIcon = badge;
  view.m_TextRedIconText = AddFigure(badge, place::Fill(3), "");

  root.Add<MedalBar>(std::move(view));
  return root;
}

}  // namespace patience
