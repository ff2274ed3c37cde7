#include "gameflow/effects/ornaments.h"
#include "gameflow/win/best_score_dialog.h"

namespace patience {
namespace {

constexpr float kCentreY = 60;

void BuildRecord(Node& root, BestScoreDialog& dialog) {
  Node& record = kit::Group(root, place::Center(0, kCentreY, 0, 0), "NewRecords");
  dialog.m_goNewRecords = record;
  Node& wreath = kit::Picture(record, place::Sized(440, 358), "items/laurel").node();
  kit::Picture(wreath, place::Center(0, 30, 210, 210), "items/medal_3");
  kit::EaseIn(wreath);
  dialog.m_textNewRecordTitles = {
      ornaments::Headline(record, place::Center(0, 240, 560, 72), "Highest Score Today1", 52,
                          theme::kGold),
      ornaments::Ribbon(record, place::Center(0, -190, 600, 140), "Highest Score Today2")};
  dialog.m_textScore = ornaments::Headline(record, place::Center(0, -296, 480, 96), "", 76);
  ornaments::Confetti(record, {0, 0});
}

void BuildExp(Node& root, BestScoreDialog& dialog) {
  Node& group = kit::Group(root, place::Center(0, kCentreY, 0, 0), "Experience");
  dialog.m_goSpecialWinRewrad = group;
  dialog.m_textSpecialWin = ornaments::Headline(group, place::Center(0, 230, 560, 128), "",
                                                theme::kHugeText, theme::kGold);
  dialog.m_goExpScaleArea = kit::Group(group, place::Sized(0, 0));
  kit::Picture(*dialog.m_goExpScaleArea, place::Sized(420, 420), "items/glow",
               kWhite.WithAlpha(0.4f));
  kit::Picture(*dialog.m_goExpScaleArea, place::Sized(208, 208), "items/exp");
  dialog.m_textExp =
      ornaments::Headline(*dialog.m_goExpScaleArea, place::Center(0, -168, 400, 96), "", 76);
  group.SetActive(false);
}

}  // namespace

Node& BuildBestScoreDialog(Node& parent) {
  Node& root = kit::Overlay(parent, {.name = "BestScoreDialog"}).root;
  auto& dialog = root.Add<BestScoreDialog>();
  dialog.m_goLight = ornaments::Rays(root, place::Center(0, kCentreY, 760, 760));
  dialog.m_goLight->SetActive(false);
  BuildRecord(root, dialog);
  BuildExp(root, dialog);
  ornaments::ContinueHint(root, place::Bottom(0, 150, 480, 48));
  dialog.m_buttonSkip = ornaments::TapAnywhere(root, "Skip");
  return root;
}

}  // namespace patience
