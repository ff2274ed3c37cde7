/*
 * Builds the success dialog with its scenes in place from the start: the laurel stage with medals
 * and titles, the calendar over the same area, and the crown that flies across them. What comes
 * later is inactive or scaled to nothing, and the dialog's timed steps bring it out. The
 * calendar's component is made before the dialog's, whose View refers to it.
 */
#include "gameflow/effects/ornaments.h"
#include "rewards/challenge/calendar_kit.h"
#include "rewards/challenge/daily_challenge_dialog.h"
#include "rewards/challenge/daily_challenge_succeed_dialog.h"
#include "shell/res_mgr.h"

namespace patience {
namespace {

using namespace calendar_kit;

constexpr float kBarRoom = 112;
constexpr Place kStage = place::Center(0, -20, kWidth, kHeight + kBarRoom);

DailyChallengeDialog& AddCalendarView(Node& parent) {
  Node& view = kit::Group(parent, kStage, "Calendar");
  // Off before the component is added, so its OnEnable waits until ShowCalendar switches the node
  // on.
  view.SetActive(false);
  Node& well = ornaments::Well(view, place::Fill());
  kit::Outline(well, place::Fill(), theme::kGold, theme::kDialogCorner, 4);
  kit::EaseIn(view);
  const Calendar calendar = AddCalendar(well);
  calendar.days.Add<GridLayout>(kWeekDays, kDaySize);
  return view.Add<DailyChallengeDialog>(DailyChallengeDialog::View{
      .m_goDayItem = BuildDay,
      .m_goCalendar = calendar.days,
      .m_goInsideFrame = kit::Group(well, place::AlongBottom(476), "InsideFrame"),
      .m_textMonth = calendar.month});
}

/// For what grows out of nothing later.
Node& Tucked(Node& node) {
  node.SetScale(0);
  node.SetActive(false);
  return node;
}

Node& AddMedal(Node& stage, challenge::Medal medal) {
  // The node is named by the medal's term, which ShowMedal translates for the text below.
  Node& node = kit::Group(stage, place::Center(0, 10, 300, 300), std::string(MedalTerm(medal)));
  ornaments::Confetti(node, {0, 0});
  kit::Picture(node, place::Fill(), ResMgr::S().GetMedalSmallSprite(static_cast<int>(medal)));
  return Tucked(node);
}

}  // namespace

Node& BuildDailyChallengeSucceedDialog(Node& parent) {
  // The backdrop starts clear, and ShowWinPanel fades it to half.
  const auto overlay = kit::Overlay(parent, {.name = "DailyChallengeSuccessDialog", .dim = kClear});
  Node& panel = kit::Group(overlay.root, place::Fill(), "WinPanel");
  panel.SetScale(0);
  DailyChallengeSucceedDialog::View view{.backdrop = overlay.backdrop.node().Get<Image>(),
                                         .m_SpriteShowWinPanel = panel};

  Node& stage = ornaments::Well(panel, kStage);
  kit::Outline(stage, place::Fill(), theme::kGold, theme::kDialogCorner, 4);
  view.m_SpriteLight = ornaments::Rays(stage, place::Sized(580, 580));
  kit::Picture(stage, place::Center(0, -16, 512, 416), "items/laurel");
  for (const auto medal : challenge::kMedals)
    view.m_SpriteShowTrophx[medal] = AddMedal(stage, medal);
  view.m_SpriteTitle = Tucked(ornaments::Headline(stage, place::Top(0, -64, 520, 60), "New Medal",
                                                  theme::kHugeText, theme::kGold)
                                  .node());
  view.m_SprtieTrophxText =
      ornaments::Headline(stage, place::Bottom(0, 48, 540, 64), "", theme::kTitleText);
  Tucked(view.m_SprtieTrophxText->node());

  view.m_scriptChallengeDialog = AddCalendarView(panel);
  ornaments::Ribbon(panel, place::Center(0, 344, 600, 140), "Challenge Complete");
  // Without a sprite for now: OnFirstFrame picks it once it knows whether the win is late.
  view.m_SpriteCrown = kit::Picture(panel, place::Sized(300, 300), Sprite());

  // These follow the crown when it has shrunk to about a seventh.
  view.m_SpriteParticle = ornaments::Sparkles(panel, place::Sized(0, 0));
  // The crown is at 0.1 when they join it and goes to 0.15, so 7 brings them from 0.7 to about
  // 1.05 of their own size.
  view.m_SpriteParticle->SetScale(7);
  view.m_SpriteParticle->SetActive(false);

  overlay.root.Add<DailyChallengeSucceedDialog>(std::move(view));
  return overlay.root;
}

}  // namespace patience
