/*
 * Offers the multiplied coins of a win in exchange for a rewarded video. The first frame starts
 * the box animation with the offer hidden, and the animation's callback brings up the watch and
 * close buttons. A completed video swaps them for the claim button. Claiming and declining both
 * end in Close, which reports whether a video was watched.
 */
#include "gameflow/win/result/result_reward_dialog.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/anim/tween.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameflow/rewarded_video.h"
#include "gameflow/win/result/coin_multiple.h"
#include "gameflow/win/result/result_bonus_box_behaviour.h"
#include "services/ads/ad_mgr.h"
#include "shell/res_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr int kMultiples = kHighMultiple.times;
constexpr int kVideoAd = kHighMultiple.adPosition;

}  // namespace

void ResultRewardDialog::SetCloseCallback(CloseCallback callback) {
  m_onCloseRewardCallBack = std::move(callback);
  m_view.m_imageMultiples->sprite =
      ResMgr::S().GetBonusBoxSprite("starbox_shuzi_" + std::to_string(kMultiples));
  m_view.m_imageMultiples->SetNativeSize();
  m_view.m_textHint->text = Tr("You get a chance", kMultiples);
}

void ResultRewardDialog::OnFirstFrame() {
  PlayerStorageMgr::S().set_countTimesOfResultBox(0);
  m_goRewardBox = Instantiate(*ResMgr::S().GetBonusBoxPrefab("ResultBonusBox"), node());
  // Taking the title's own index pushes the title one place on, so the box comes right before it
  // among the siblings.
  m_goRewardBox->SetSiblingIndex(m_view.m_goTitle->SiblingIndex());
  m_goRewardBox->Require<ResultBonusBoxBehaviour>().SetData(kMultiples,
                                                            Guard([this] { onAnimtorOver(); }));

  m_view.m_buttonWatch->onClick.Add(this, &ResultRewardDialog::onClickWatch);
  m_view.m_buttonClose->onClick.Add(this, &ResultRewardDialog::onClickClose);
  m_view.m_buttonClaim->onClick.Add(this, &ResultRewardDialog::onClickClaim);
  // The buttons wait for onAnimtorOver, so the player can neither leave nor start a video while
  // the box still plays.
  ShowOffer(false);
  m_view.m_goTitle->SetScale(0);
  m_view.m_textHint->node().SetActive(false);

  ADMgr::S().PauseBbanner();
  m_holdsBigBanner = true;
  After(
      1.5f, [this] { tween::Scale(*m_view.m_goTitle, 1, 0.5f); }, "invokeShowTitle");
  After(
      0.1f, [] { SFXMgr::S().Effect(EffectSound::OpenBox); }, "PlayAppearSound");
}

void ResultRewardDialog::OnDestroy() {
  if (Application::IsQuitting()) return;
  // Pairs the resume with the pause in OnFirstFrame: a dialog destroyed before its first frame has
  // paused nothing.
  if (m_holdsBigBanner) ADMgr::S().ResumeBbanner();
  ADMgr::S().RemoveRewardVideoListener(kVideoAd);
}

void ResultRewardDialog::ShowOffer(bool shown) {
  m_view.m_buttonWatch->node().SetActive(shown);
  m_view.m_buttonClose->node().SetActive(shown);
}

void ResultRewardDialog::onAnimtorOver() {
  ShowOffer(true);
  m_view.m_goTitle->SetActive(true);
  m_view.m_textHint->node().SetActive(true);
}

void ResultRewardDialog::onClickWatch() {
  SFXMgr::S().Basic(BasicSound::Tap);
  // When no video starts, the offer stays up, and the player can tap again or decline.
  if (!ADMgr::S().ShowVideoAD(kVideoAd, true)) return;
  ADMgr::S().AddRewardVideoListener(
      kVideoAd, Guard([this](bool completed, auto) { OnVideoOver(completed); }));
}

void ResultRewardDialog::OnVideoOver(bool completed) {
  if (!completed) return;
  // The watch is credited here, but the coins are paid only at the tap on Claim.
  CreditWatchedVideo();
  m_bWatchVideoSuccess = true;
  ShowOffer(false);
  m_view.m_textHint->text = Tr("Coins for you");
  m_view.m_buttonClaim->node().SetActive(true);
}

void ResultRewardDialog::onClickClaim() {
  PayMultipliedWinCoins(kMultiples);
  Close();
}

void ResultRewardDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

void ResultRewardDialog::Close() {
  CallOnce(m_onCloseRewardCallBack, m_bWatchVideoSuccess);
  UIMgr::current()->CloseUIDialog(eUIClassName::ResultRewardDialog);
}

}  // namespace patience
