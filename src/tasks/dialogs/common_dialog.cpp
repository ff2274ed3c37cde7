/*
 * Switches one dialog between a plain message and a coin reward. `SetData` decides the form from
 * the coin count and sets texts and visibility, the first frame attaches the buttons and may pause
 * the banner, and destruction resumes it. Only Done runs the caller's callback; closing by the
 * other button drops it.
 */
#include "tasks/dialogs/common_dialog.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ad_mgr.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {

void CommonDialog::SetData(std::string_view contentText, Action doneCallBack, int nRewardCoinCount,
                           bool bHideBbanner, bool bHideClose) {
  m_clickDoneCallBack = std::move(doneCallBack);
  m_bHideBbanner = bHideBbanner;

  // With 150 coins and no content, the title is "Congratulations", the amount and the substitute
  // line show, the button says "Claim" and the close button is hidden, which leaves Done as the
  // way out.
  const bool hasReward = nRewardCoinCount != 0;
  m_view.m_textTitle->text = Tr(hasReward ? "Congratulations" : "Message");
  m_view.m_textContent->text = TrOrSelf(contentText);
  m_view.m_textContent->node().SetActive(!contentText.empty());
  m_view.m_textPicCoins->text = CoinLine(nRewardCoinCount);
  m_view.m_textPicCoins->node().SetActive(hasReward);
  m_view.m_textCoins->node().SetActive(hasReward && contentText.empty());
  m_view.m_textButtonTitle->text = Tr(hasReward ? "Claim" : "OK");
  m_view.m_buttonClose->node().SetActive(!hasReward && !bHideClose);
}

void CommonDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_buttonClose->onClick.Add(this, &CommonDialog::onClickClose);
  m_view.m_buttonDone->onClick.Add(this, &CommonDialog::onClickDone);
  // The flag is copied so that pause and resume stay paired: a later `SetData` may change
  // `m_bHideBbanner`, and a dialog destroyed before its first frame has paused nothing.
  m_holdsBbannerPause = m_bHideBbanner;
  if (m_holdsBbannerPause) ADMgr::S().PauseBbanner();
}

void CommonDialog::OnDestroy() {
  VoDialog::OnDestroy();
  if (m_holdsBbannerPause) ADMgr::S().ResumeBbanner();
}

void CommonDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::CommonDialog);
}

void CommonDialog::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  UIMgr::current()->CloseUIDialog(eUIClassName::CommonDialog);
  CallOnce(m_clickDoneCallBack);
}

}  // namespace patience
