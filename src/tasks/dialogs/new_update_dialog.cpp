/*
 * Shows the update offer from the fields its opener has set and passes the two taps back through
 * callbacks.
 */
#include "tasks/dialogs/new_update_dialog.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/screens/ui_mgr.h"
#include "tasks/dialogs/reward_widgets.h"

namespace patience {

void NewUpdateDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  m_view.m_updateButton->onClick.Add(this, &NewUpdateDialog::OnClickUpdate);
  m_view.m_closeButton->onClick.Add(this, &NewUpdateDialog::OnClickClose);
  m_view.m_closeButton->node().SetActive(!forceUpdate);
  m_view.m_rewardValueText->text = CoinLine(bonusNum);
  // The 200 is part of the term's name; the actual amount goes in as `bonusNum`.
  m_view.m_rewardDescriptionText->text = Tr("Update now and you will get 200 coins", bonusNum);
}

void NewUpdateDialog::OnClickUpdate() {
  if (updateCallback) updateCallback();
}

void NewUpdateDialog::OnClickClose() {
  // The callback runs while the dialog is still open, so it must not count on the dialog being
  // gone.
  CallOnce(closeCallback);
  UIMgr::current()->CloseUIDialog(eUIClassName::NewUpdateDialog);
}

}  // namespace patience
