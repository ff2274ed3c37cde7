/*
 * Handles what interrupts play: the reward offer, ad breaks, pauses and the win animation. An
 * offer is made once and then blocked by a flag until it is asked for again. An ad break stores
 * the player's operation and runs it when the break closes, so an operation passed in must stay
 * valid until then.
 */
#include "data/config/vo_game_config.h"
#include "gameflow/aids/pop_break_dialog.h"
#include "gameflow/game_mgr.h"
#include "gameflow/win/win_ani3d_events.h"
#include "rewards/wheel/button_spin.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_position.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "spider/spider_table.h"

namespace patience::Spider {
namespace {

using Halvo::eGameMessage;

// Until the player has seen the box turn into the spin button, the offer comes as the box.
bool IsBoxFlightDue() {
  return ButtonSpin::IsFreeSpinGuideDue() || !ButtonSpin::IsShowedBoxToSpinAnimation();
}

}  // namespace

void SpiderTable::RefreshBoxOnExtraList() {
  Node& box = *m_view.m_goRewardBox;
  ButtonSpin* spin = ButtonSpin::spinInGame();
  // An offer already made, a box still showing or a finished game ends the call here, so it may be
  // repeated freely.
  if (m_bGameOver || box.ActiveSelf() || m_bAutoWin || m_bShowBoxFinish || !spin) return;
  if (!spin->IsAvailable() && !ButtonSpin::IsFreeSpinGuideDue()) return;
  if (IsBoxFlightDue()) {
    // The box sits on the last undealt row: with 3 deals left it takes index 2, and with none left
    // the index is held at 0.
    box.SetLocalPosition(
        m_piles.m_goExtraRows[std::max(CountOfExtraDealingsLeft() - 1, 0)]->LocalPosition());
    box.SetActive(true);
  } else {
    spin->Active();
  }
  m_bShowBoxFinish = true;
}

void SpiderTable::SetRefreshBoxAgain() {
  if (m_bGameOver || m_bAutoWin) return;
  // Both the flag and the visible box would make RefreshBoxOnExtraList return early, so both are
  // cleared first.
  m_bShowBoxFinish = false;
  m_view.m_goRewardBox->SetActive(false);
  RefreshBoxOnExtraList();
}

void SpiderTable::CollectRewardBox() {
  Node& box = *m_view.m_goRewardBox;
  if (!box.ActiveSelf() || !IsBoxFlightDue()) return;
  box.SetActive(false);
  if (auto* dialog = UIMgr::current()->OpenUIDialog<PopBreakDialog>(eUIClassName::PopBreakDialog)) {
    dialog->SetPopBoxStartPosition(box.Position(), {0, 0});
  }
}

bool SpiderTable::PlayGameOperationsInterstitial(Operation type, Action callback) {
  // The ad is asked for last, only once the limits allow it. Level 1 permits breaks before dealing
  // but not before menu or card taps, and an interval of 60 needs 61 seconds of play.
  if (VoGameConfig::GetGameOperationsLevel() < static_cast<int>(type) ||
      m_nShowFullScreenADCount >= VoGameConfig::GetGameOperationsCount() ||
      m_nUpdateTime <= VoGameConfig::GetGameOperationsIntervalTime() ||
      !ADMgr::S().ShowInterstitialAD(AdPosition::kSpiderBreak)) {
    return false;
  }
  m_bPauseByInterstitial = true;
  ++m_nShowFullScreenADCount;
  // The operation is stored before the dialog and the listeners exist, because either of them can
  // lead to CloseAdBreak. Returning true tells the caller not to run it as well.
  m_afterAdBreak = std::move(callback);
  UIMgr::current()->OpenUIDialog(eUIClassName::AdBreakDialog);
  Halvo::Listen(eGameMessage::SkipDealAd, this, &SpiderTable::recvSkipDealAd);
  ADMgr::S().AddIntersititialListener(AdPosition::kSpiderBreak, Guard([this] { CloseAdBreak(); }));
  m_nUpdateTime = 0;
  return true;
}

void SpiderTable::RunAfterAdBreak(Operation type, const Action& operation) {
  if (!PlayGameOperationsInterstitial(type, operation)) operation();
}

void SpiderTable::recvSkipDealAd() { CloseAdBreak(); }

// Both the skip and the ad's close come here; the operation that waits runs for the first.
void SpiderTable::CloseAdBreak() {
  // The pause ends before the waiting operation runs, so that operation meets a game in play.
  m_bPauseByInterstitial = false;
  CallOnce(m_afterAdBreak);
  UIMgr::current()->CloseUIDialog(eUIClassName::AdBreakDialog);
  Halvo::EventSystem::S().UnRegister(eGameMessage::SkipDealAd, this, &SpiderTable::recvSkipDealAd);
}

void SpiderTable::PauseGameByPopDialog(bool bTriggerUpdate) {
  if (m_bGameOver) return;
  m_bPauseGame = m_bForbiddenOperation = !bTriggerUpdate;
  m_pGameData->TriggerGameTimer(bTriggerUpdate);
  if (m_bPauseGame) StopHint();
}

void SpiderTable::PlayWinAnimation(Vec2 offsetScale) {
  // Set first, so that no later save, offer or pause acts on the won game.
  m_bGameOver = true;
  SFXMgr::S().Card(CardSound::WinAnimation);
  m_piles.ColumnArea().SetActive(false);
  m_piles.m_goExtraArea->SetActive(false);
  m_piles.m_goFinishArea->SetActive(false);

  Node& animation = Instantiate(ResMgr::S().GetWinAnimation());
  animation.scale *= offsetScale;
  const Ref events(&animation.Require<WinAni3dEvents>());
  events->SetAniRoot(&animation);
  events->SetAniFinishedCallback(OnWin3dAniFinishedEvent);
  // The panel's callback and the animation's own end share one handler. That handler destroys the
  // animation, so the reference is tested before it is used.
  UIMgr::current()->TriggerBlockPanel(true, [events] {
    if (events) OnWin3dAniFinishedEvent(*events);
  });
}

void SpiderTable::OnWin3dAniFinishedEvent(WinAni3dEvents& event3d) {
  UIMgr::current()->TriggerBlockPanel(false);
  event3d.AniRoot()->DestroyNow();
  GameMgr::S().StartWinEndProcess();
}

}  // namespace patience::Spider
