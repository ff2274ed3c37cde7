/*
 * Runs the button that leads to the wheel. In the menu OnEnable switches it on and OnFrame then
 * looks for a video at intervals; in a game the table calls Active. m_isActive tells whether the
 * offer is running and the content node whether it can be seen, and OnFrame looks only while it is
 * running but unseen. A click freezes the button and opens the wheel; if that closes without its
 * stop being earned, a delayed message asks for the offer again.
 */
#include "rewards/wheel/button_spin.h"

#include <algorithm>
#include <cmath>

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/anim/animator.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "rewards/wheel/lucky_spin_panel.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using Halvo::eUICommonMessage;

constexpr std::string_view kIntroShownKey = "IsShowedBoxToSpinAnimation";
constexpr auto kFreeSpinGuide = ConstData::eForceGuides::InGameSpinFreeAD;
constexpr const char* kSlideId = "SpinAppear";
constexpr float kHomeSlide = 150;
constexpr float kGameSlide = 220;
constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr int kHomeQuerySeconds = 3;
constexpr int kFallbackQuerySeconds = 5;
constexpr int kShortestGameQuery = 8;
constexpr int kLongestGameQuery = 15;
constexpr float kAnimationSeconds = 2.5f;
constexpr float kRestSeconds = 6;
constexpr double kUrgentSeconds = 10;
constexpr double kLongestShownSeconds = 1000 * 60 - 0.05;  // 999:59.9

}  // namespace

bool ButtonSpin::IsFreeSpinGuideDue() {
  return DataManager::S().NeedShowForceGuide(kFreeSpinGuide);
}

ButtonSpin::ButtonSpin(Position where, View view)
    : OfferButton(where, AdPosition::kSpinHome, AdPosition::kSpinGame, view.m_textPolicyInfo),
      m_view(std::move(view)) {}

bool ButtonSpin::IsShowedBoxToSpinAnimation() { return Prefs().GetInt(kIntroShownKey) != 0; }

void ButtonSpin::SetSpinPanelInGameIsShowed() {
  Prefs().SetInt(kIntroShownKey, 1);
  // Saved at once, so that a sudden exit does not bring the intro back.
  Prefs().Save();
}

void ButtonSpin::OnCreate() {
  if (!AtHome()) s_inGameSpinInstance = Ref(this);
  m_view.m_contentGameObject->onClick.Add(this, &ButtonSpin::OnClickButton);
  // The resting place, read before any slide moves the content; both slides are worked out from
  // it.
  m_contentPosition = m_view.m_contentGameObject->node().anchoredPosition;
  SetShown(false);
  RefreshTestInfo();
}

void ButtonSpin::OnEnable() {
  OfferButton::OnEnable();
  RefreshTestInfo();
  SetShown(false);
  // Counts towards the threshold in IsAvailable, so the button looks for its turn only after
  // enough visits.
  SetEnableCount(SaturatingAdd(EnableCount(), 1));
  if (AtHome()) Active(false);
}

void ButtonSpin::OnFrame() {
  if (!m_isActive || m_view.m_contentGameObject->node().ActiveSelf()) return;
  m_time += Time::Delta();
  if (m_time < m_queryInterval) return;
  m_time = 0;
  // An interval still at 0 lets the first look through at once and then becomes 5 s.
  if (m_queryInterval == 0) m_queryInterval = kFallbackQuerySeconds;
  QueryIsExist();
}

int ButtonSpin::EnableCount() const {
  auto& storage = PlayerStorageMgr::S();
  return AtHome() ? storage.countTimesOfHomeSpinButton() : storage.countTimesOfGameSpinButton();
}

void ButtonSpin::SetEnableCount(int count) {
  auto& storage = PlayerStorageMgr::S();
  AtHome() ? storage.set_countTimesOfHomeSpinButton(count)
           : storage.set_countTimesOfGameSpinButton(count);
}

bool ButtonSpin::IsAvailable() const {
  return ADMgr::S().AskForAVideo(m_adId, false) &&
         EnableCount() >= (AtHome() ? VoGameConfig::GetHomeSpinButtonAppearInterval()
                                    : VoGameConfig::GetGameSpinButtonAppearInterval());
}

void ButtonSpin::QueryIsExist() {
  if (IsAvailable()) ShowSpinButton();
}

void ButtonSpin::Active() {
  // The guide counts as done when the button is asked for, not when the wheel is used. The flag
  // carries the free stop over to the next click.
  if (IsFreeSpinGuideDue()) {
    DataManager::S().FinishForceGuide(kFreeSpinGuide);
    forceToGuideFree = true;
  }
  Active(true);
}

// Hides the content first, so that a locked button stays out of sight. Without `directly` nothing
// shows yet: only the wait is set, and OnFrame does the looking.
void ButtonSpin::Active(bool directly) {
  SetShown(false);
  if (!IsUnlocked()) return;
  Switch(true);
  if (directly) return ShowSpinButton();
  m_queryInterval =
      AtHome() ? kHomeQuerySeconds : Random().Range(kShortestGameQuery, kLongestGameQuery + 1);
}

void ButtonSpin::Switch(bool on) {
  // Drops the button's delayed calls, which include a waiting ReactiveInGameSpin message as well
  // as the animation's cycle.
  CancelCalls();
  tween::Kill(m_view.m_contentGameObject->node());
  m_time = 0;
  m_isActive = on;
}

void ButtonSpin::SetShown(bool shown) {
  m_view.m_contentGameObject->node().SetActive(shown);
  m_view.m_contentGameObject->interactable = shown;
}

Vec2 ButtonSpin::OutOfView() const {
  return m_contentPosition - Vec2{AtHome() ? kHomeSlide : kGameSlide, 0};
}

void ButtonSpin::ShowSpinButton() {
  Node& content = m_view.m_contentGameObject->node();
  tween::Kill(content);
  if (!AtHome()) RefreshCountdown(VoGameConfig::GetSpinButtonTimeToLive());
  // Starts the count again: with a threshold of 3, IsAvailable stays false until the button has
  // been enabled three more times.
  SetEnableCount(0);

  // Placed out of view before it is switched on, so that it does not flash at its resting place.
  content.anchoredPosition = OutOfView();
  tween::MoveAnchored(content, m_contentPosition, kSlideInSeconds)
      .SetEase(Ease::InOutSine)
      .SetId(kSlideId);
  SetShown(true);
  m_time = 0;
  PlayAnimation();
  Halvo::Send(eUICommonMessage::InGameSpinButtonWillAppear);
}

void ButtonSpin::Freeze() {
  if (!m_isActive) return;
  // Comes before the slide, because Switch kills the tweens on this node.
  Switch(false);
  tween::MoveAnchored(m_view.m_contentGameObject->node(), OutOfView(), kSlideOutSeconds)
      .SetEase(Ease::InOutSine)
      .SetId(kSlideId)
      .OnComplete(this, [this] {
        m_view.m_contentGameObject->node().anchoredPosition = m_contentPosition;
        SetShown(false);
      });
  Halvo::Send(eUICommonMessage::InGameSpinButtonWillDisappear);
}

void ButtonSpin::RefreshCountdown(double seconds) {
  const bool urgent = seconds <= kUrgentSeconds;
  for (const auto& text : {m_view.m_textMainCountdown, m_view.m_textSubCountdown}) {
    text->color = Color::Hex(urgent ? 0xFF0000 : 0xF3F569);
    text->outline = kBlack.WithAlpha(urgent ? 1 : 0.5f);
  }
  // Whole minutes, so that an hour or more does not read as a short time; and no more than the
  // tag holds.
  const double shown = std::clamp(seconds, 0.0, kLongestShownSeconds);
  // For example, 75.38 s gives 1 minute, 15 whole seconds and 153.8 - 150, cut to 3 tenths: 01:15
  // and .3. At 9.87 s the tag reads 09 and .8, in red.
  const int minutes = std::floor(shown / 60);
  const int whole = std::floor(std::fmod(shown, 60));
  const int tenths = std::floor(std::fmod(shown * 10, 600) - whole * 10);
  m_view.m_textMainCountdown->text =
      shown >= 60 ? fmt::format("{:02}:{:02}", minutes, whole) : fmt::format("{:02}", whole);
  m_view.m_textSubCountdown->text = fmt::format(".{}", tenths);
}

void ButtonSpin::PlayAnimation() {
  // This method and StopAnimation keep each other going, 2.5 s of play and 6 s of rest. Cancelling
  // first leaves one timer at a time, even when ShowSpinButton calls in the middle of a cycle.
  CancelCalls();
  m_view.m_animator->SetEnabled(true);
  m_view.m_animator->Play("LuckySpin");
  After(kAnimationSeconds, [this] { StopAnimation(); });
}

void ButtonSpin::StopAnimation() {
  CancelCalls();
  m_view.m_animator->SetEnabled(false);
  After(kRestSeconds, [this] { PlayAnimation(); });
}

void ButtonSpin::OnClickButton() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  Freeze();
  const Ref wheel(UIMgr::current()->OpenUIDialog<LuckySpinPanel>(eUIClassName::InGameSpinDialog));
  wheel->videoADID = m_adId;
  wheel->closeCallback = Guard([this, wheel] {
    // The wheel sets this flag for a free stop too, so the guide is not followed by a new offer
    // either.
    if (wheel->isWatchedVideo) return;
    After(VoGameConfig::GetSpinButtonRecurrenceInterval(), [this] { SendReactiveMessage(); });
  });
  if (std::exchange(forceToGuideFree, false)) wheel->SetForceToGuideFree();
}

void ButtonSpin::SendReactiveMessage() { Halvo::Send(eUICommonMessage::ReactiveInGameSpin); }

void ButtonSpin::OnAdFillChanged(AdFillType) {
  if (m_isActive && !IsAvailable() && !IsFreeSpinGuideDue()) Freeze();
  RefreshTestInfo();
}

void ButtonSpin::CheckTestInfo() {
  std::string& note = m_textPolicyInfo->text;
  if (!IsUnlocked()) {
    note = "Spin Inactive";
  } else if (!AtHome() && IsFreeSpinGuideDue()) {
    note = "Spin Guiding";
  } else if (ADMgr::S().GetVideoADType(m_adId) == AdFillType::CoolDownTime) {
    note = "Spin Cooldown";
  } else {
    note = "Spin Policy: " + ADMgr::S().GetUsingADPolicyIndexInTest(m_adId);
  }
}

}  // namespace patience
