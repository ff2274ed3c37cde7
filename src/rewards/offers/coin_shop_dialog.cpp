/*
 * Offers a video and, where allowed, the lucky wheel as ways to get coins. OnFirstFrame wires the
 * buttons and decides whether the wheel shows; a tap on the video registers videoDismiss, which
 * closes the dialog and pays.
 */
#include "rewards/offers/coin_shop_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameflow/bars/openers.h"
#include "gameflow/game_mgr.h"
#include "rewards/offers/video_coins.h"
#include "rewards/wheel/lucky_spin_panel.h"
#include "services/ads/ad_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

void Close() { UIMgr::current()->CloseUIDialog(eUIClassName::CoinShopDialog); }

}  // namespace

void CoinShopDialog::OnFirstFrame() {
  m_view.m_buttonClose->onClick.Add(this, &CoinShopDialog::onClickClose);
  m_view.m_buttonWatchVideo->onClick.Add(this, &CoinShopDialog::onClickWatchVideo);
  m_view.m_buttonLuckySpin->onClick.Add(this, &CoinShopDialog::onClickLuckySpin);

  // The last visible cell goes without its line: the wheel's is hidden when the wheel shows,
  // otherwise the video's, as it then stands alone.
  const bool withWheel = LuckySpinPanel::IsLuckySpinOn() && !GameMgr::S().IsInGame();
  m_view.m_cellLuckySpin->SetActive(withWheel);
  m_view.m_textWatchReward->text = fmt::format("+{}", kVideoCoins);
  (withWheel ? m_view.m_goLuckySpinLine : m_view.m_goVideoLine)->SetActive(false);
}

void CoinShopDialog::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(AdPosition::kCoinShop); }

void CoinShopDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

void CoinShopDialog::onClickWatchVideo() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // If no video starts, the dialog stays as it is and no listener is added.
  if (!ADMgr::S().ShowVideoAD(AdPosition::kCoinShop, true)) return;
  ADMgr::S().AddRewardVideoListener(AdPosition::kCoinShop,
                                    Guard(std::bind_front(&CoinShopDialog::videoDismiss, this)));
}

void CoinShopDialog::onClickLuckySpin() {
  Close();
  openers::Panel(eUIClassName::LuckySpinPanel);
}

void CoinShopDialog::videoDismiss(bool result, AdFillType) {
  // Without a reward the dialog stays open for another try.
  if (!result) return;
  Close();
  NoteCoinVideoTime();
  PayForCoinVideo(/*showTaskRewards=*/!GameMgr::S().IsInGame());
}

}  // namespace patience
