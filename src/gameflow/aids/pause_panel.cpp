/*
 * Decides whether the pause page or a splash ad appears, runs the page and sets game time going
 * again when it closes. Show writes the panel type before the first frame, because OnFirstFrame
 * picks the title, the quit button and the banner position from it. ShowAds pauses the small
 * banner and asks for a big one, and OnDestroy releases what the page still holds. The splash in
 * Show and the interstitial in onClickStart share one stored time, so showing either delays both.
 */
#include "gameflow/aids/pause_panel.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/game_mgr.h"
#include "gameflow/rewarded_video.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/settings/setting_controls.h"

namespace patience {
namespace {

// The limit itself counts as old enough: with a limit of 60, an age of 60 passes and 59 does not.
bool FullScreenAdIsOlderThan(double seconds) {
  return double(PlayerStorageMgr::S().lastShowPauseFull().SecondsSince()) >= seconds;
}
bool InterstitialIsDue() { return FullScreenAdIsOlderThan(VoGameConfig::GetPauseFullScreenTime()); }
void NoteFullScreenAd() { PlayerStorageMgr::S().set_lastShowPauseFull(ClockMark::Now()); }

}  // namespace

bool PausePanel::Show(PanelType panelType) {
  // The order matters, because ShowSplash is what puts the ad up: it may run only for a pause and
  // once the last full-screen ad is old enough. The time is noted only if it reports success;
  // otherwise the page opens as usual.
  if (panelType == PanelType::Pause &&
      FullScreenAdIsOlderThan(VoGameConfig::GetPauseSplashTime()) &&
      ADMgr::S().ShowSplash(AdPosition::kSplash, InterstitialIsDue())) {
    NoteFullScreenAd();
    return false;
  }
  const auto setForm = [panelType](Node& panel) {
    panel.Require<PausePanel>().panelType = panelType;
  };
  UIMgr::current()->OpenUIPanel(eUIClassName::PausePanel, setForm, true);
  return true;
}

void PausePanel::ForceClose() { CloseAs(eUIClassName::PausePanel); }

// Undoes the pause first, then closes by the call that fits the id: PausePanel was opened as a
// panel, any other id as a dialog.
void PausePanel::CloseAs(eUIClassName id) {
  GameMgr::S().SetIsPausingByFull(false);
  Time::SetScale(1);
  if (id == eUIClassName::PausePanel) {
    UIMgr::current()->CloseUIPanel(id, false, true);
  } else {
    UIMgr::current()->CloseUIDialog(id);
  }
}

const Node& PausePanel::BannerArea() const { return m_view.m_imageAD->node(); }

void PausePanel::OnFirstFrame() {
  VoBbannerDlg::OnFirstFrame();
  m_view.m_buttonSound->onClick.Add(this, &PausePanel::onClickSound);
  m_view.m_buttonStart->onClick.Add(this, &PausePanel::onClickStart);
  m_view.m_buttonWatchVideo->onClick.Add(this, &PausePanel::onClickWatchVideo);
  m_view.m_buttonDone->onClick.Add(this, &PausePanel::onClickDone);
  m_view.m_buttonQuit->onClick.Add(this, Application::Quit);

  // Without a sprite for the chosen table, the builder's default background stays.
  if (const Sprite table = DataManager::S().GetSelectedShopBackground())
    m_view.m_rawImageBG->sprite = table;
  m_view.m_textWatchReward->text = m_view.m_textWatchRewardDisable->text =
      "+" + std::to_string(kVideoCoins);
  RefreshSoundSwitch();
  ShowAds();

  const bool quitForm = panelType == PanelType::Quit;
  m_view.m_goQuitTitle->SetActive(quitForm);
  m_view.m_buttonQuit->node().SetActive(quitForm);
  m_view.m_goPauseTitle->SetActive(!quitForm);
}

void PausePanel::ShowAds() {
  auto& ads = ADMgr::S();
  ads.PauseBanner();
  // Remembered so that OnDestroy resumes the small banner only if this page paused it. A page
  // destroyed before its first frame resumes nothing.
  m_holdsBanner = true;

  const bool hasVideo = ads.AskForAVideo(AdPosition::kPauseVideo, false);
  m_view.m_goBottomBarEnable->SetActive(hasVideo);
  m_view.m_goBottomBarDisable->SetActive(!hasVideo);

  ads.HideBbanner();
  const int position =
      panelType == PanelType::Quit ? AdPosition::kQuitBanner : AdPosition::kPauseBanner;
  const bool hasBigBanner = ads.AskForABBanner(position, true);
  // Only the placeholder picture is turned off. Its node stays active, because the banner is
  // placed by it.
  m_view.m_imageAD->SetEnabled(!hasBigBanner);
  if (hasBigBanner) ShowBbannerAd(&m_view.m_imageAD->node(), position);
}

void PausePanel::OnDestroy() {
  VoBbannerDlg::OnDestroy();
  if (Application::IsQuitting()) return;
  Halvo::Send(Halvo::eUICommonMessage::PlayAddCoinAction, 0);  // the coin counter catches up
  if (m_holdsBanner) ADMgr::S().ResumeBanner();
  // Covers a page that is destroyed while a video or its result is still up; it does nothing if
  // the banner is not held.
  HoldBigBanner(false);
  ADMgr::S().RemoveRewardVideoListener(AdPosition::kPauseVideo);
}

void PausePanel::RefreshSoundSwitch() {
  PaintSwitch(*m_view.m_buttonSound, PlayerStorageMgr::S().isOpenSound());
}

void PausePanel::onClickSound() {
  auto& player = PlayerStorageMgr::S();
  player.set_isOpenSound(!player.isOpenSound());
  SFXMgr::S().Basic(BasicSound::Tap);
  RefreshSoundSwitch();
  Halvo::Send(Halvo::ePropertyMessage::TriggerSoundByPause);
}

void PausePanel::onClickStart() {
  CloseAs(screenId);
  SFXMgr::S().Basic(BasicSound::Tap);
  // A player who has just watched a whole video here is spared the interstitial, and so is one who
  // came by the quit form. The call that shows the ad stands last, so it runs only when the other
  // tests pass.
  if (panelType == PanelType::Pause && InterstitialIsDue() && !m_isWatchedVideo &&
      ADMgr::S().ShowInterstitialAD(AdPosition::kPauseContinue)) {
    NoteFullScreenAd();
  }
}

void PausePanel::HoldBigBanner(bool hold) {
  // Acts on changes only, which keeps pauses and resumes paired: hold, hold, release gives one
  // pause and one resume.
  if (std::exchange(m_holdsBigBanner, hold) == hold) return;
  if (hold) {
    ADMgr::S().PauseBbanner();
  } else {
    ADMgr::S().ResumeBbanner();
  }
}

void PausePanel::onClickWatchVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  HoldBigBanner(true);
  // If no video starts, the result box says so and the big banner stays held until Done is tapped.
  if (!ADMgr::S().ShowVideoAD(AdPosition::kPauseVideo, false)) return ShowVideoResult(false);
  ADMgr::S().AddRewardVideoListener(
      AdPosition::kPauseVideo, Guard([this](bool completed, auto) { OnVideoOver(completed); }));
}

void PausePanel::OnVideoOver(bool completed) {
  // A video broken off brings the banner back at once, with no result box. After a full one the
  // banner waits for Done.
  if (!completed) return HoldBigBanner(false);
  CreditWatchedVideo();
  DataManager::S().AddCoin(kVideoCoins, false);
  ShowVideoResult(true);
  m_isWatchedVideo = true;
}

// One box serves both outcomes: success shows the icon and "+ 100" with an empty message, failure
// hides the icon, empties the amount and shows the message.
void PausePanel::ShowVideoResult(bool success) {
  m_view.m_goWatchResultDialog->SetActive(true);
  m_view.m_imageRewardIcon->node().SetActive(success);
  m_view.m_textRewardCount->text = success ? "+ " + std::to_string(kVideoCoins) : "";
  m_view.m_textContent->text = success ? "" : Tr("video is not available");
}

void PausePanel::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  SFXMgr::S().Effect(EffectSound::AddCoin);
  m_view.m_goWatchResultDialog->SetActive(false);
  HoldBigBanner(false);
}

}  // namespace patience
