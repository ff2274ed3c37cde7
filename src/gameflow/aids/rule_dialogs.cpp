/*
 * Writes the rule text on the first frame and closes the page under the id its subclass gave. The
 * mode is read just once, so setting it later changes nothing on the page.
 */
#include "gameflow/aids/rule_dialogs.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void RuleDialog::OnFirstFrame() {
  VoBbannerDlg::OnFirstFrame();
  m_view.m_buttonClose->onClick.Add(this, &RuleDialog::onClickClose);
  m_view.m_textRuleContents->text = Tr(m_bSpiderMode ? m_spiderTerm : m_solitaireTerm) + "\n";
}

void RuleDialog::onClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(m_id);
}

}  // namespace patience
