/*
 * Shows the coin amount at the first frame, and at Claim pays it, closes the dialog and calls
 * back.
 */
#include "tasks/dialogs/update_bonus_dialog.h"

#include "data/progress/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {

void UpdateBonusDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_claimButton->onClick.Add(this, &UpdateBonusDialog::OnClickClaim);
  // Read once here: a later change of bonusNum would alter the payment but not the text.
  m_view.m_rewardValueText->text = CoinLine(bonusNum);
}

void UpdateBonusDialog::OnClickClaim() {
  // Off before the coins are added, so that a second tap can't pay twice.
  m_view.m_claimButton->interactable = false;
  DataManager::S().AddCoin(bonusNum, /*bPlayAddCoinAction=*/true);
  UIMgr::current()->CloseUIDialog(eUIClassName::UpdateBonusDialog);
  CallOnce(closeCallback);
}

}  // namespace patience
