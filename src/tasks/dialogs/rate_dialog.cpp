/*
 * Takes one star rating and draws by chance whether to offer the store. The first star tap fixes
 * the rating, makes the draw and reveals Done, whose action depends on that draw. Both buttons end
 * in `Close`, so the opener's callback runs whether or not a rating was given.
 */
#include "tasks/dialogs/rate_dialog.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void RateDialog::OnFirstFrame() {
  auto& player = PlayerStorageMgr::S();
  // The saturating sum keeps a count at its maximum from overflowing.
  player.set_showRatePanelCount(SaturatingAdd(player.showRatePanelCount(), 1));
  m_view.m_buttonClose->onClick.Add(this, &RateDialog::onClickClose);
  m_view.m_buttonDone->onClick.Add(this, &RateDialog::onClickDone);
  for (int i = 0; i < kStars; ++i) {
    m_view.m_buttonStars[i]->onClick.Add(this, [this, i] { onClickButtonStar(i + 1); });
  }
}

void RateDialog::onClickButtonStar(int stars) {
  // `exchange` returns the old value, so the first tap passes and later ones stop here; a second
  // tap can neither change the rating nor repeat the draw.
  if (std::exchange(m_bClickOnce, true)) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  m_nRateValue = stars;
  for (int i = 0; i < kStars; ++i) {
    // A rating of 3 shows the filled images 0 to 2 and hides 3 and 4.
    m_view.m_buttonStars[i]->node().FindChild("Image")->SetActive(i < m_nRateValue);
  }

  const int percent = stars == kStars ? VoGameConfig::GetRate5StarInStoreProb()
                                      : VoGameConfig::GetRateInStoreProb();
  // With a chance of 30, the draws 0 to 29 lead to the store; a chance of 0 never does.
  m_bShowGotoApp = Random().Range(0, 100) < percent;
  m_view.m_textHint->text = Tr(m_bShowGotoApp ? "Please Rate Us in Store" : "Thanks for your rate");
  Node& done = m_view.m_buttonDone->node();
  done.Require<Text>().text = Tr(m_bShowGotoApp ? "Go to Store" : "Done");
  done.SetActive(true);
}

void RateDialog::onClickDone() {
  SFXMgr::S().Basic(BasicSound::Tap);
  if (m_bShowGotoApp) WnJni::GotoRateApp();
  Close();
}

void RateDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

// The callback comes after the close request, so what it opens follows this dialog.
void RateDialog::Close() {
  UIMgr::current()->CloseUIDialog(eUIClassName::RateDialog);
  CallOnce(closeCallback);
}

}  // namespace patience
