/*
 * Runs the celebration as a fixed timetable set up on the first frame: the win panel grows, the
 * calendar appears, the crown flies to its day, to the bar's crown and to the end of the fill, and
 * the bar grows. JudgeMedal then either ends the show after a short wait or adds the medal scene,
 * and both ways end in Finish. Date and crown are settled at the start, and no crown is recorded
 * here, so the calendar can show the state before the win.
 */
#include "rewards/challenge/daily_challenge_succeed_dialog.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/anim/tween.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "rewards/challenge/calendar_day.h"
#include "rewards/challenge/daily_challenge_dialog.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using challenge::Date;

constexpr float kMedalScaleSeconds = 0.4f;

}  // namespace

void DailyChallengeSucceedDialog::OnFirstFrame() {
  using Self = DailyChallengeSucceedDialog;
  // Seconds count from the first frame, not from the step before, so a tween must fit its gap: the
  // flight to the day ends at 1.7 + 0.5 = 2.2, the one to the bar at 2.2 + 0.5 + 0.4 = 3.1, and
  // the filling at 3.7 + 1 = 4.7.
  static constexpr std::pair<float, void (Self::*)()> kTimeline[] = {
      {1.5f, &Self::ShowCalendar},   {1.7f, &Self::FlyCrownToDay}, {2.2f, &Self::FlyCrownToBar},
      {3.2f, &Self::FlyCrownToFill}, {3.7f, &Self::FillBar},       {4.9f, &Self::JudgeMedal}};

  dailyChallengeRecord = Date::Parse(DataManager::S().challengeDateStr).value_or(Date::Today());
  m_crown = CrownFor(dailyChallengeRecord);
  m_view.m_SpriteCrown->sprite = CrownSprite(m_crown);
  ShowWinPanel();
  for (const auto& [seconds, step] : kTimeline) After(seconds, std::bind_front(step, this));
}

void DailyChallengeSucceedDialog::ShowWinPanel() {
  constexpr float kDim = 0.5f;
  constexpr float kSeconds = 1;
  constexpr float kDelay = 0.1f;
  tween::Fade(*m_view.backdrop, kDim, kSeconds);
  tween::Scale(*m_view.m_SpriteShowWinPanel, 1, kSeconds).SetDelay(kDelay);
  After(kDelay, [] { SFXMgr::S().Effect(EffectSound::GetCrown); });
}

void DailyChallengeSucceedDialog::ShowCalendar() {
  // Switching it on runs the calendar's OnEnable, which makes the cells and the bar that the next
  // steps aim at.
  m_view.m_scriptChallengeDialog->node().SetActive(true);
}

void DailyChallengeSucceedDialog::FlyCrownToDay() {
  constexpr float kSeconds = 0.5f;
  constexpr float kScale = 0.1f;
  target = m_view.m_scriptChallengeDialog->GetFlyTarget(dailyChallengeRecord.day);
  // Without a cell the crown stays where it is, and FlyCrownToBar takes it from there.
  if (!target) return;
  Node& crown = m_view.m_SpriteCrown->node();
  tween::Move(crown, target->node().Position(), kSeconds);
  tween::Scale(crown, kScale, kSeconds);
}

void DailyChallengeSucceedDialog::FlyCrownToBar() {
  constexpr float kDelay = 0.5f;
  constexpr float kSeconds = 0.4f;
  constexpr float kScale = 0.15f;
  DailyChallengeDialog& calendar = *m_view.m_scriptChallengeDialog;
  if (target) calendar.SetDayState(*target, m_crown == challenge::Crown::Day);
  After(kDelay, [] { SFXMgr::S().Effect(EffectSound::CrownFly); });

  Node& crown = m_view.m_SpriteCrown->node();
  // Under the shrunken crown the sparkles keep their own scale, not their size on screen, and move
  // along with it.
  m_view.m_SpriteParticle->SetParent(&crown, /*keepWorldPlacement=*/false);
  m_view.m_SpriteParticle->SetActive(true);
  tween::Move(crown, calendar.GetTrophyBarCrown().Position(), kSeconds).SetDelay(kDelay);
  tween::Scale(crown, kScale, kSeconds).SetDelay(kDelay);
}

void DailyChallengeSucceedDialog::FlyCrownToFill() {
  m_view.m_scriptChallengeDialog->FlyToFillObj(m_view.m_SpriteCrown->node());
}

void DailyChallengeSucceedDialog::FillBar() {
  m_view.m_SpriteCrown->SetEnabled(false);
  m_view.m_SpriteCrown->node().SetActive(false);
  m_view.m_scriptChallengeDialog->BarFillAniStart();
}

void DailyChallengeSucceedDialog::JudgeMedal() {
  constexpr float kLingerSeconds = 1;
  trophxType = m_view.m_scriptChallengeDialog->GetTrophyAni();
  if (trophxType == challenge::Medal::None) {
    After(kLingerSeconds, [this] { Finish(); });
  } else {
    ShowMedal();
  }
}

std::array<Node*, 3> DailyChallengeSucceedDialog::MedalAndItsTexts() const {
  // The medal comes first because ShowMedal takes its name as the term to translate. The lookup
  // throws for a medal that is not in the map, such as None, so call this only once a medal is
  // won.
  return {&*m_view.m_SpriteShowTrophx.at(trophxType), &*m_view.m_SpriteTitle,
          &m_view.m_SprtieTrophxText->node()};
}

void DailyChallengeSucceedDialog::ShowMedal() {
  constexpr float kShownAfter = 0.65f;
  constexpr float kHiddenAfter = 2.5f;
  SFXMgr::S().Effect(EffectSound::GetMedal);
  auto& player = PlayerStorageMgr::S();
  player.set_newMedalCount(SaturatingAdd(player.newMedalCount(), 1));

  const auto parts = MedalAndItsTexts();
  m_view.m_SprtieTrophxText->text = Tr("3 Medal", Tr(parts.front()->name));
  for (Node* part : parts) {
    tween::Scale(*part, 1, kMedalScaleSeconds).SetDelay(kShownAfter).OnStart(this, [part] {
      part->SetActive(true);
    });
  }
  After(kShownAfter, [this] { m_view.m_scriptChallengeDialog->node().SetActive(false); });
  // Counted from now, like the delay above: the parts are full size at 0.65 + 0.4 = 1.05 and stay
  // for about 1.45 seconds.
  After(kHiddenAfter, [this] { HideMedal(); });
}

void DailyChallengeSucceedDialog::HideMedal() {
  m_view.m_SpriteLight->SetActive(false);
  for (Node* part : MedalAndItsTexts()) tween::Scale(*part, 0, kMedalScaleSeconds);
  After(kMedalScaleSeconds, [this] { Finish(); });
}

void DailyChallengeSucceedDialog::Finish() {
  Halvo::Send(Halvo::eGameMessage::ProcessDailyChallengeOver);
  UIMgr::current()->CloseUIDialog(eUIClassName::DailyChallengeSuccessDialog);
}

}  // namespace patience
