/*
 * Builds the dialog's light, its record group and its experience group around one centre, then the
 * hint and the button for a tap anywhere. The groups are alternatives, of which Show makes one
 * visible. Texts that depend on the game start empty or with a sample term and are written by the
 * dialog.
 */
#include "gameflow/effects/ornaments.h"
#include "gameflow/win/best_score_dialog.h"

namespace patience {
namespace {

// Shared by the rays and both groups, so the light stays centred on whichever is shown.
constexpr float kCentreY = 60;

void BuildRecord(Node& root, BestScoreDialog::View& view) {
  Node& record = kit::Group(root, place::Center(0, kCentreY, 0, 0), "NewRecords");
  view.m_goNewRecords = record;
  Node& wreath = kit::Picture(record, place::Sized(440, 358), "items/laurel").node();
  kit::Picture(wreath, place::Center(0, 30, 210, 210), "items/medal_3");
  kit::EaseIn(wreath);
  // The order counts: DescribeRecord takes the first as the heading, for the term ending in "1",
  // and the second as the title, for "2".
  view.m_textNewRecordTitles = {
      ornaments::Headline(record, place::Center(0, 240, 560, 72), "Highest Score Today1", 52,
                          theme::kGold),
      ornaments::Ribbon(record, place::Center(0, -190, 600, 140), "Highest Score Today2")};
  view.m_textScore = ornaments::Headline(record, place::Center(0, -296, 480, 96), "", 76);
  ornaments::Confetti(record, {0, 0});
}

void BuildExp(Node& root, BestScoreDialog::View& view) {
  Node& group = kit::Group(root, place::Center(0, kCentreY, 0, 0), "Experience");
  view.m_goSpecialWinRewrad = group;
  view.m_textSpecialWin = ornaments::Headline(group, place::Center(0, 230, 560, 128), "",
                                              theme::kHugeText, theme::kGold);
  // Holds the pictures and the amount together, so that one pop-in scales them as a whole. The
  // special win's headline stays outside, as it has a pop-in of its own.
  view.m_goExpScaleArea = kit::Group(group, place::Sized(0, 0));
  kit::Picture(*view.m_goExpScaleArea, place::Sized(420, 420), "items/glow",
               kWhite.WithAlpha(0.4f));
  kit::Picture(*view.m_goExpScaleArea, place::Sized(208, 208), "items/exp");
  view.m_textExp =
      ornaments::Headline(*view.m_goExpScaleArea, place::Center(0, -168, 400, 96), "", 76);
  group.SetActive(false);
}

}  // namespace

Node& BuildBestScoreDialog(Node& parent) {
  Node& root = kit::Overlay(parent, {.name = "BestScoreDialog"}).root;
  BestScoreDialog::View view;
  view.m_goLight = ornaments::Rays(root, place::Center(0, kCentreY, 760, 760));
  // Stays off until a record or a special win turns it on; plain experience shows without it.
  view.m_goLight->SetActive(false);
  BuildRecord(root, view);
  BuildExp(root, view);
  ornaments::ContinueHint(root, place::Bottom(0, 150, 480, 48));
  view.m_buttonSkip = ornaments::TapAnywhere(root, "Skip");
  // OnCreate adds its listener to the skip button, so the view has to be complete before the
  // component gets it.
  root.Add<BestScoreDialog>(std::move(view));
  return root;
}

}  // namespace patience
