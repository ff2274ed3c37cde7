/*
 * Runs a button that pays coins for a video and is either hidden, available or counting down.
 * ShowButton picks the state from the cool-down and the supply of videos; it is reached from
 * Active, from a change in ad supply, after a tap and when a countdown ends. A tap that starts a
 * video locks the button until videoDismiss or a time limit frees it. The spin button's messages
 * freeze it and wake it again.
 */
#include "rewards/offers/button_watch_video.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "rewards/offers/video_coins.h"
#include "services/ads/ad_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr float kSlide = 140;
constexpr float kSlideSeconds = 0.3f;
constexpr float kLongestWaitForVideo = 5;

}  // namespace

ButtonWatchVideo::ButtonWatchVideo(Position where, View view)
    : OfferButton(where, AdPosition::kWatchVideoHome, AdPosition::kWatchVideoGame),
      m_view(std::move(view)) {}

void ButtonWatchVideo::OnCreate() {
  using Message = Halvo::eUICommonMessage;
  m_view.m_buttonContent->onClick.Add(this, &ButtonWatchVideo::onClickWatchVideo);
  Halvo::Listen(Message::InGameSpinButtonWillAppear, this,
                &ButtonWatchVideo::OnLuckySpinButtonAppear);
  Halvo::Listen(Message::InGameSpinButtonWillDisappear, this,
                &ButtonWatchVideo::OnLuckySpinButtonDisappear);
}

void ButtonWatchVideo::OnEnable() {
  Active(false);
  OfferButton::OnEnable();
}

void ButtonWatchVideo::OnFrame() {
  // Time adds up only while the button is active. The timer starts at 1, so the first active frame
  // can refresh at once, and later refreshes come a second apart.
  if (!m_isActive || (m_timer += Time::Delta()) < 1) return;
  m_timer = 0;
  RefreshButton();
}

void ButtonWatchVideo::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(m_adId); }

void ButtonWatchVideo::Active(bool animated) {
  m_isActive = IsUnlocked();
  m_isActive ? ShowButton(animated, false) : HideButton();
}

// Leaves the reward listener registered, which is how a video already running can still pay.
void ButtonWatchVideo::Freeze() {
  m_timer = 0;
  m_isActive = false;
  HideButton();
  CancelCalls();
}

void ButtonWatchVideo::OnAdFillChanged(AdFillType) {
  if (m_isActive) ShowButton(true, false);
}

void ButtonWatchVideo::OnLuckySpinButtonAppear() {
  if (IsRunning()) Freeze();
}

void ButtonWatchVideo::OnLuckySpinButtonDisappear() {
  if (IsRunning() && node().IsActive()) Active(true);
}

void ButtonWatchVideo::HideButton() { m_view.m_buttonContent->node().SetActive(false); }

// The cool-down is tested first, so the countdown shows even with no video at hand; forceShow
// overrides a missing video but not a cool-down.
void ButtonWatchVideo::ShowButton(bool animated, bool forceShow) {
  m_isCoolDown = ADMgr::S().GetCoolDownTime(m_adId) > 0;
  if (m_isCoolDown) {
    ShowLook(false);
    return RefreshButton();
  }
  if (!ADMgr::S().AskForAVideo(m_adId, false) && !forceShow) return HideButton();

  Node& content = m_view.m_buttonContent->node();
  // Already on offer: no second slide, and no call to ActiveVideoButton below, which would undo
  // the lock that onClickWatchVideo has just set.
  if (content.ActiveSelf() && m_view.m_goWatchVideoEnable->ActiveSelf()) return;
  ShowLook(true);
  ActiveVideoButton();
  if (!animated) return;
  tween::Kill(content);
  content.anchoredPosition = m_contentPosition - Vec2{kSlide, 0};
  tween::MoveAnchored(content, m_contentPosition, kSlideSeconds);
}

void ButtonWatchVideo::ShowLook(bool available) {
  m_view.m_buttonContent->node().SetActive(true);
  m_view.m_goWatchVideoEnable->SetActive(available);
  m_view.m_goWatchVideoDisable->SetActive(!available);
  // Nothing may wave at a player who is thinking about a move.
  m_view.m_goWatchVideoEnable->Require<Animator>().SetEnabled(available && AtHome());
  m_view.m_goNameBg->SetActive(!available);
  m_view.m_textName->node().SetActive(!available || AtHome());
  m_view.m_textName->text.clear();
}

// 125 seconds read as 02:05 and 3725 as 62:05. The old flag tells a countdown that has just ended,
// when the button must change its look, from none at all.
void ButtonWatchVideo::RefreshButton() {
  const int seconds = ADMgr::S().GetCoolDownTime(m_adId);
  const bool wasCoolingDown = std::exchange(m_isCoolDown, seconds > 0);
  if (m_isCoolDown) {
    // Whole minutes, so that a cool-down of an hour or more does not read as a short one.
    m_view.m_textName->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  } else if (wasCoolingDown) {
    ShowButton(false, false);
  }
}

void ButtonWatchVideo::ActiveVideoButton() { m_view.m_buttonContent->interactable = true; }

void ButtonWatchVideo::onClickWatchVideo() {
  if (m_isCoolDown) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  // No video started, so the button hides; ShowButton can bring it back, for instance when the ad
  // supply changes.
  if (!ADMgr::S().ShowVideoAD(m_adId, true)) {
    HideButton();
    CancelCalls();
    ActiveVideoButton();
    return ADMgr::S().RemoveRewardVideoListener(m_adId);
  }
  m_view.m_buttonContent->interactable = false;
  After(kLongestWaitForVideo, [this] { ActiveVideoButton(); });
  ADMgr::S().AddRewardVideoListener(m_adId,
                                    Guard(std::bind_front(&ButtonWatchVideo::videoDismiss, this)));
  ShowButton(false, false);
  RefreshButton();
}

void ButtonWatchVideo::videoDismiss(bool result, AdFillType) {
  CancelCalls();
  ActiveVideoButton();
  if (result) PayForCoinVideo(/*showTaskRewards=*/AtHome());
}

}  // namespace patience
