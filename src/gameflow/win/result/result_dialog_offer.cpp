// The result dialog's two ways to multiply the coins: the free-coin button and the bonus box.

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/timer/timer.h"
#include "gameflow/rewarded_video.h"
#include "gameflow/win/result/coin_multiple.h"
#include "gameflow/win/result/result_dialog.h"
#include "gameflow/win/result/result_reward_dialog.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using enum ResultDialog::VideoButtonType;

constexpr float kBonusBoxDelay = 1.5f;

// The guide's free use also pays 5 times. `None` would get 5 as well, so `ChooseVideo` and
// `onClickFreeCoin` test for it first.
CoinMultiple MultipleOf(ResultDialog::VideoButtonType type) {
  return type == High ? kHighMultiple : kNormalMultiple;
}

bool IsReady(const CoinMultiple& video) { return ADMgr::S().AskForAVideo(video.adPosition, false); }

bool BonusBoxIsDue() {
  // The count already includes the present showing: with an interval of 3, a count of 3 is enough.
  return PlayerStorageMgr::S().countTimesOfResultBox() >=
         VoGameConfig::GetResultBoxAppearInterval();
}

}  // namespace

void ResultDialog::ChooseVideo() {
  // The order is the priority: the guide, then 7 times, then 5 times, and with no video ready no
  // button at all.
  if (DataManager::S().NeedShowForceGuide(ConstData::eForceGuides::ResultDoubleAD)) {
    m_videoButtonType = GuideVideo;
    m_view.m_goVideoButtonVideoIcon->SetActive(false);
    // With the video icon gone, the coin and the figure move left to close the gap: the coin from
    // 10 to -40, the figure from 68 to 38.
    m_view.m_goVideoButtonCoinIcon->anchoredPosition.x -= 50;
    m_view.m_textMultiple->node().anchoredPosition.x -= 30;
  } else if (IsReady(kHighMultiple)) {
    m_videoButtonType = High;
    // In the other mode it is the Done button that offers the box, so the timer is not started.
    if (!VoGameConfig::GetResultBoxIsClickDoneMode() && BonusBoxIsDue()) {
      m_nTimerID = Halvo::Timer::S().Post2Scale(
          this, [this](int) { OpenBonusBox(); }, kBonusBoxDelay);
    }
  } else if (IsReady(kNormalMultiple)) {
    m_videoButtonType = Normal;
  } else {
    m_videoButtonType = None;
    HideFreeCoinButton();
  }
  m_view.m_textMultiple->text =
      "x" + std::to_string(m_videoButtonType == None ? 0 : MultipleOf(m_videoButtonType).times);
}

void ResultDialog::ShowPolicyInfo() {
  const int position = kHighMultiple.adPosition;
  std::string& info = m_view.m_textPolicyInfo->text;
  // The first reason that fits is shown. The test is for the next win: after 3 wins, a position
  // that opens at 4 is past this check.
  if (SaturatingAdd(PlayerStorageMgr::S().totalWinCount(), 1) <
      VoGameConfig::current()->GetAdOpenLevelConfig(position)) {
    info = "Inactive";
  } else if (m_videoButtonType == GuideVideo) {
    info = "Guide";
  } else if (ADMgr::S().GetVideoADType(position) == ADMgr::AdType::CoolDownTime) {
    info = "Cooldown";
  } else {
    info = "Policy: " + ADMgr::S().GetUsingADPolicyIndexInTest(position);
  }
}

void ResultDialog::HideFreeCoinButton() {
  m_view.m_buttonShowFreeCoin->node().SetActive(false);
  // The remaining button moves to the middle and keeps its height, unless it is gone already.
  if (!m_view.m_buttonShowDone) return;
  Node& done = m_view.m_buttonShowDone->node();
  done.SetLocalPosition({0, done.LocalPosition().y});
}

void ResultDialog::onClickFreeCoin() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // Otherwise the bonus box could open by itself over the video.
  CancelBonusBoxTimer();
  if (m_videoButtonType == None) return;
  if (m_videoButtonType == GuideVideo) return videoDismiss(true);

  const int position = MultipleOf(m_videoButtonType).adPosition;
  // The listener is added only once the video has started, so a failed start leaves none behind.
  if (!ADMgr::S().ShowVideoAD(position, true)) return;
  ADMgr::S().AddRewardVideoListener(
      position, Guard([this](bool completed, auto) { videoDismiss(completed); }));
}

void ResultDialog::videoDismiss(bool completed) {
  // `ShowMultiplied` sets the flag, so a second report ends here and the coins are multiplied
  // once. A video broken off pays nothing.
  if (Application::IsQuitting() || !completed || m_multipleVideoIsWatched) return;
  if (m_videoButtonType != GuideVideo) {
    CreditWatchedVideo();
    ADMgr::S().ResumeBbanner();
  }
  const int multiple = MultipleOf(m_videoButtonType).times;
  PayMultipliedWinCoins(multiple);
  ShowMultiplied(multiple);
}

void ResultDialog::ShowMultiplied(int multiple) {
  m_view.m_textShowReward->text = WinCoinsText(multiple);
  HideFreeCoinButton();
  // This also makes `OfferBonusBoxOnDone` refuse, so Done then closes the dialog without a box.
  m_multipleVideoIsWatched = true;
}

bool ResultDialog::OfferBonusBoxOnDone() {
  if (m_multipleVideoIsWatched) return false;
  // Asked afresh, since a video may have become ready, or ceased to be, after the dialog opened.
  m_videoButtonType = IsReady(kHighMultiple) ? High : None;
  if (m_videoButtonType == None || !BonusBoxIsDue()) return false;
  StopListeningToVideos();
  OpenBonusBox();
  return true;
}

void ResultDialog::OpenBonusBox() {
  auto* box = UIMgr::current()->OpenUIDialog<ResultRewardDialog>(eUIClassName::ResultRewardDialog);
  if (box)
    box->SetCloseCallback(Guard([this](bool watched) { onCloseRewardDialogCallBack(watched); }));
}

void ResultDialog::CancelBonusBoxTimer() {
  // The id is cleared as it is cancelled, so a later call no longer names the old timer.
  Halvo::Timer::S().Cancel(std::exchange(m_nTimerID, Halvo::Timer::kNone));
}

void ResultDialog::StopListeningToVideos() {
  ADMgr::S().RemoveRewardVideoListener(kNormalMultiple.adPosition);
  ADMgr::S().RemoveRewardVideoListener(kHighMultiple.adPosition);
}

void ResultDialog::onCloseRewardDialogCallBack(bool bClickWatchVideo) {
  if (!m_view.m_buttonShowDone || !m_view.m_buttonShowFreeCoin) return Close();
  m_view.m_buttonShowDone->node().scale = m_vecShowButtonDoneScale;
  m_view.m_buttonShowFreeCoin->node().scale = m_vecShowButtonFreeCoinScale;
  m_view.m_buttonShowDone->interactable = m_view.m_buttonShowFreeCoin->interactable = true;

  if (VoGameConfig::GetResultBoxIsClickDoneMode()) {
    Close();
  } else if (bClickWatchVideo) {
    // This shows the larger sum and sets the flag, but pays nothing itself.
    ShowMultiplied(kHighMultiple.times);
  } else {
    m_view.m_buttonShowFreeCoin->node().SetActive(true);
  }
}

}  // namespace patience
