/*
 * Runs the prize wheel for three hosts: the menu page, the in-game dialog and the retention
 * dialog. m_wheelStatus drives it, going from Prepare through SpeedUp, LoopRoating and SpeedDown
 * to Stop; it decides what a tap on the main button does and how OnFrame turns the wheel. In a
 * game the wheel starts by itself, and a video or the guide stops it; elsewhere the player starts
 * and stops it with the button. The prize is drawn in BeginStop, before the wheel slows, and paid
 * in Claim.
 */
#include "rewards/wheel/lucky_spin_panel.h"

#include "data/config/vo_game_config.h"
#include "engine/io/strings.h"
#include "framework/event_system.h"
#include "gameflow/bars/top_panel.h"
#include "gameflow/rewarded_video.h"
#include "rewards/wheel/wheel_lamps.h"
#include "rewards/wheel/wheel_rules.h"
#include "rewards/wheel/wheel_view.h"
#include "services/ads/ad_mgr.h"
#include "services/server/vo_reward_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/utils.h"

namespace patience {
namespace {

constexpr std::string_view kClaimCountKey = "VideoLuckySpinClaimCount";
constexpr float kInGameSpeed = 400;
constexpr float kInGameSpeedUpSeconds = 0.2f;
constexpr float kSpinDelay = 0.5f;
constexpr float kFirstRattle = 0.8f;
constexpr float kRattleInterval = 0.3f;
constexpr float kButtonInSeconds = 0.5f;
constexpr float kButtonOutSeconds = 0.25f;
constexpr float kPrizeFlightSeconds = 0.6f;
constexpr float kPrizeOutSeconds = 0.2f;
constexpr float kCloseDelay = 1.8f;
constexpr float kCloseStepSeconds = 0.15f;

}  // namespace

bool LuckySpinPanel::IsLuckySpinOn() {
  // The menu's wheel shows an interstitial after its stop, so one must be available as well as a
  // spin left for the day.
  return PlayerStorageMgr::S().todayLuckySpinCount() < VoGameConfig::GetOneDayMaxLuckySpinCount() &&
         ADMgr::S().AskForAnInterstitial(AdPosition::kLuckyWheel, false);
}

int LuckySpinPanel::claimCount() { return Prefs().GetInt(kClaimCountKey); }

void LuckySpinPanel::set_claimCount(int value) { Prefs().SetInt(kClaimCountKey, value); }

void LuckySpinPanel::OnCreate() {
  ChoosePrizes();
  if (InGame()) {
    wheelMaxSpeed = kInGameSpeed;
    speedUpDuration = kInGameSpeedUpSeconds;
  }
  m_view.m_imageClaimMask->node().SetActive(false);
  m_view.m_imageBonusContainer->SetActive(false);
}

void LuckySpinPanel::ChoosePrizes() {
  wheel::Prizes prizes;
  if (InGame()) {
    // Each earned stop moves on by one row of weights. A count outside the table starts over: with
    // 4 rows, 0 to 3 are used and 4 becomes 0.
    if (claimCount() < 0 || claimCount() >= wheel::kWeightRows) set_claimCount(0);
    prizes = wheel::InGamePrizes(claimCount());
  } else if (InMenu()) {
    prizes = wheel::MenuPrizes();
  } else {
    // When the reward yields no prizes the lists stay empty, which OnFirstFrame takes as the sign
    // to close.
    prizes = wheel::RetentionPrizes(VoRewardMgr::Instance()->reward()).value_or(prizes);
  }
  m_bonusNum = std::move(prizes.values);
  m_weights = std::move(prizes.weights);
}

void LuckySpinPanel::OnFirstFrame() {
  if (m_bonusNum.empty()) return Close();

  m_view.m_mainButton->onClick.Add(this, &LuckySpinPanel::OnMainButtonClicked);
  PaintSegments(*m_view.m_wheelObject, std::ssize(m_bonusNum));
  m_allBonusText = LabelSegments(*m_view.m_wheelObject, m_bonusNum);
  LabelMainButton("Spin", Tr("Spin Now"));

  if (InGame()) {
    // OnDestroy sends the matching true, whichever way the dialog goes.
    Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, false);
    m_view.m_closeButton->onClick.Add(this, &LuckySpinPanel::OnCloseButtonClicked);
    m_view.m_mainButton->node().SetScale(0);
    return BeginSpeedUp();
  }
  if (InMenu()) {
    const int cap = VoGameConfig::GetOneDayMaxLuckySpinCount();
    // A cap of 5 with 2 spins claimed today reads (3/5).
    m_view.m_remainTimesText->text =
        fmt::format("({}/{})", cap - PlayerStorageMgr::S().todayLuckySpinCount(), cap);
  }
  m_view.m_lamps->Alternate();
  if (auto* bar = TopPanel::Find()) bar->SetButtonCoinShopIsInteractable(false);
}

void LuckySpinPanel::OnFrame() {
  if (m_wheelStatus == WheelStatus::Prepare || m_wheelStatus == WheelStatus::Stop) return;
  float& rotation = m_view.m_wheelObject->rotation;
  if (m_wheelStatus == WheelStatus::SpeedDown) {
    SlowDown();
  } else {
    // The speed is in degrees a second: at 400, a frame of 0.02 s turns the wheel by 8. fmod keeps
    // the angle small however long the player waits.
    rotation = std::fmod(rotation - m_wheelCurrentSpeed * Time::Delta(), 360.f);
  }
  m_view.m_lamps->Chase(rotation);
}

void LuckySpinPanel::OnDestroy() {
  SFXMgr::S().Stop();
  if (auto* bar = TopPanel::Find()) {
    bar->SetButtonCoinShopIsInteractable(true);
    bar->SetCloseButtonInteractable(true);
  }
  if (!InGame()) return;
  // Taken off here because the dialog may go while a video's result is still awaited.
  ADMgr::S().RemoveRewardVideoListener(videoADID);
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Halvo::Send(Halvo::eGameMessage::TriggerGameUpdate, true);
}

void LuckySpinPanel::LabelMainButton(std::string name, std::string text) {
  m_view.m_mainButton->node().name = std::move(name);
  m_view.m_buttonText->text = std::move(text);
}

void LuckySpinPanel::ShowMainButton(Action shown) {
  m_view.m_mainButton->interactable = false;
  tween::Scale(m_view.m_mainButton->node(), 1, kButtonInSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete(this, [this, shown] {
        m_view.m_mainButton->interactable = true;
        if (shown) shown();
      });
}

void LuckySpinPanel::HideMainButton() {
  m_view.m_mainButton->interactable = false;
  // Ends a ShowMainButton still under way, which would make the button tappable again when it
  // finished.
  tween::Kill(m_view.m_mainButton->node());
  tween::Scale(m_view.m_mainButton->node(), 0, kButtonOutSeconds).SetEase(Ease::InCirc);
}

void LuckySpinPanel::OnMainButtonClicked() {
  switch (m_wheelStatus) {
    case WheelStatus::Prepare: return Spin();
    case WheelStatus::LoopRoating: return AskToStop();
    case WheelStatus::Stop: return Claim();
    case WheelStatus::SpeedUp:
    case WheelStatus::SpeedDown: return;
  }
}

void LuckySpinPanel::Spin() {
  m_view.m_remainTimesText->node().SetActive(false);
  // The status stays Prepare for another 0.5 s, so the button is locked to keep a second tap from
  // starting a second run-up.
  HideMainButton();
  m_view.m_lamps->LightAll();
  After(kSpinDelay, [this] { BeginSpeedUp(); });
}

void LuckySpinPanel::BeginSpeedUp() {
  if (!InGame()) {
    Every(kFirstRattle, kRattleInterval, [] { SFXMgr::S().Effect(EffectSound::SpinLoop); });
  }
  m_wheelStatus = WheelStatus::SpeedUp;
  tween::Value(*this, 0, wheelMaxSpeed, speedUpDuration,
               [this](float speed) { m_wheelCurrentSpeed = speed; })
      .SetEase(Ease::InCirc)
      .OnComplete(this, [this] { EndSpeedUp(); });
}

void LuckySpinPanel::EndSpeedUp() {
  m_wheelStatus = WheelStatus::LoopRoating;
  // SlowDown reckons from wheelMaxSpeed, so the loop has to run at exactly that speed, or the
  // wheel would jerk as it begins to slow.
  m_wheelCurrentSpeed = wheelMaxSpeed;
  LabelMainButton("Stop",
                  InGame() ? (m_bAdGuide ? "" : "#video# ") + Tr("Tap to Stop") : Tr("Stop"));
  ShowMainButton();
}

void LuckySpinPanel::AskToStop() {
  if (!InGame()) {
    BeginStop();
    // The coins are added only in Claim, so the bar's close button is shut off from here until
    // OnDestroy.
    if (auto* bar = TopPanel::Find(); bar && InMenu()) bar->SetCloseButtonInteractable(false);
  } else if (m_bAdGuide) {
    OnVideoResult(true);
  } else if (ADMgr::S().ShowVideoAD(videoADID, true)) {
    // The wheel goes on turning during the video. An unfinished video changes nothing, and the
    // player can tap again.
    ADMgr::S().AddRewardVideoListener(
        videoADID, Guard([this](bool completed, auto) { OnVideoResult(completed); }));
  }
}

void LuckySpinPanel::OnVideoResult(bool completed) {
  if (!completed) return;
  isWatchedVideo = true;
  // The prizes on this wheel are already chosen; the new count picks the weights for the next one.
  set_claimCount(SaturatingAdd(claimCount(), 1));
  if (!std::exchange(m_bAdGuide, false)) CreditWatchedVideo();
  BeginStop();
  m_view.m_closeButton->interactable = false;
  tween::Scale(m_view.m_closeButton->node(), 0, 0.3f);
}

void LuckySpinPanel::BeginStop() {
  HideMainButton();
  // Only a looping wheel gets past this, so the prize is drawn once.
  if (m_wheelStatus != WheelStatus::LoopRoating) return;
  // The result is fixed here and the slowing is fitted to it: the turn is chosen to end at the
  // drawn segment's angle. Weights and prizes share their indexes.
  m_bonusIndex = Utils::RandomIndex(m_weights);
  m_wheelStopBeganRotation = m_view.m_wheelObject->rotation;
  m_wheelStopNeededRotationAngle = wheel::StoppingTurn(
      m_wheelStopBeganRotation, wheel::AngleOf(m_bonusIndex, std::ssize(m_bonusNum)));
  m_wheelStopPassedTime = 0;
  m_wheelStatus = WheelStatus::SpeedDown;

  // Ends the rattle that BeginSpeedUp set going.
  CancelCalls();
  SFXMgr::S().Stop();
  if (!InGame()) SFXMgr::S().Effect(EffectSound::SpinStop);
}

void LuckySpinPanel::SlowDown() {
  const float turn = m_wheelStopNeededRotationAngle;
  m_wheelStopPassedTime += Time::Delta();
  // Worked out from the starting angle and the time passed, not added up frame by frame, so uneven
  // frames do not shift where the wheel ends.
  m_view.m_wheelObject->rotation =
      m_wheelStopBeganRotation + wheel::TurnedAfter(m_wheelStopPassedTime, turn, wheelMaxSpeed);
  if (m_wheelStopPassedTime >= wheel::StoppingSeconds(turn, wheelMaxSpeed)) EndStop();
}

void LuckySpinPanel::EndStop() {
  m_wheelStatus = WheelStatus::Stop;
  LabelMainButton("Claim", Tr("Claim"));
  ShowMainButton([this] {
    if (InMenu()) ADMgr::S().ShowInterstitialAD(AdPosition::kLuckyWheel);
  });
  m_view.m_lamps->Blink();

  m_view.m_imageClaimMask->node().SetActive(true);
  m_view.m_imageBonusContainer->SetActive(true);
  tween::Tint(*m_view.m_imageClaimMask, kBlack.WithAlpha(0.75f), 0.3f).OnComplete(this, [this] {
    m_view.m_imageLight->color = kWhite.WithAlpha(0);
    m_view.m_imageLight->node().SetActive(true);
    tween::Scale(m_view.m_imageLight->node(), 1.5f, 0.5f).SetEase(Ease::InSine);
    tween::Tint(*m_view.m_imageLight, kWhite.WithAlpha(0.7f), 0.8f);
  });
  PresentPrize();
}

void LuckySpinPanel::PresentPrize() {
  Node& prize = *m_allBonusText[m_bonusIndex]->node().Parent();
  m_bonusContainer = prize;
  prize.SetParent(m_view.m_imageBonusContainer.Get(), true);
  const Vec2 from = prize.Position(), to = m_view.m_imageLight->node().Position();
  // Follows a curve from the segment to the light while growing from 1 to 1.5, with 1.25 at t =
  // 0.5. The tween belongs to the prize, so Claim can kill it through m_bonusContainer.
  tween::Custom(prize, kPrizeFlightSeconds, [&prize, from, to](float t) {
    prize.SetPosition(
        Utils::CalculateBezierPoint(t, from, from + Vec2{-0.5f, 0.5f}, from + Vec2{-0.5f, -1}, to));
    prize.SetScale(1 + t / 2);
  }).SetEase(Ease::InQuad);
}

void LuckySpinPanel::Claim() {
  // A quick tap comes while the light is still rising and the prize still in flight.
  tween::Kill(*m_view.m_imageLight);
  tween::Kill(*m_bonusContainer);
  tween::Tint(*m_view.m_imageLight, kWhite.WithAlpha(0), kPrizeOutSeconds);
  tween::Scale(*m_bonusContainer, 0, kPrizeOutSeconds);
  HideMainButton();

  if (luckySpinType == LuckySpinType::RetainBonus) {
    VoRewardMgr& server = *VoRewardMgr::Instance();
    server.GetReward(server.reward().rewardId);
  }
  DataManager::S().AddCoin(m_bonusNum[m_bonusIndex], true);
  if (InMenu()) {
    // Counted at the claim, so a spin left unclaimed does not use up the day's allowance.
    auto& storage = PlayerStorageMgr::S();
    storage.set_todayLuckySpinCount(SaturatingAdd(storage.todayLuckySpinCount(), 1));
  }

  After(kCloseDelay, [this] { InGame() ? PlayCloseAnimation() : Close(); });
  // Input stays blocked from here until Close, and m_isTriggerBlock lets Close release the block
  // only if it was taken.
  UIMgr::current()->TriggerBlockPanel(true);
  m_isTriggerBlock = true;
}

// Connected in a game only. isWatchedVideo is still false on this way out, so the spin button
// later asks for its offer again.
void LuckySpinPanel::OnCloseButtonClicked() {
  SFXMgr::S().Basic(BasicSound::Tap);
  m_view.m_closeButton->interactable = false;
  HideMainButton();
  PlayCloseAnimation();
}

void LuckySpinPanel::PlayCloseAnimation() {
  // The backdrop and mask fade together in 0.15 s, then the stage shrinks in another 0.15 s, and
  // only then does Close run.
  tween::Sequence(*this)
      .Append(tween::Tint(*m_view.m_imageBackdrop, kClear, kCloseStepSeconds))
      .Join(tween::Tint(*m_view.m_imageClaimMask, kClear, kCloseStepSeconds))
      .Append(tween::Scale(*m_view.m_stage, 0, kCloseStepSeconds))
      .OnComplete(this, [this] { Close(); });
}

void LuckySpinPanel::Close() {
  UIMgr& ui = *UIMgr::current();
  if (InMenu()) {
    ui.CloseUIPanel(eUIClassName::LuckySpinPanel);
  } else {
    ui.CloseUIDialog(InGame() ? eUIClassName::InGameSpinDialog
                              : eUIClassName::RetainLuckySpinDialog);
  }
  CallOnce(closeCallback);
  if (std::exchange(m_isTriggerBlock, false)) ui.TriggerBlockPanel(false);
}

}  // namespace patience
