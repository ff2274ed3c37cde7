/*
 * Fills the dialog that explains a Spider variant. SetDialogContent writes the title and the
 * rules, while the first frame only wires the close button, so neither depends on the other.
 */
#include "gameflow/start/start_intro_dialog.h"

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameflow/start/spider_variant.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void StartIntroDialog::SetDialogContent(int nSuit, int nSeq) {
  // The title and the rules both use this converted number rather than nSeq, so they agree.
  const int runs = spider_variant::OfferedRuns(nSeq);
  m_view.m_textTitle->text =
      spider_variant::SuitsName(nSuit) + "-" + Tr(fmt::format("{} Seq", runs));
  m_view.m_textIntroContent->text = Tr("PlayRule2", nSuit, runs) + "\n";
}

void StartIntroDialog::OnFirstFrame() {
  m_view.m_buttonClose->onClick.Add(this, &StartIntroDialog::OnClickClose);
}

void StartIntroDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::current()->CloseUIDialog(eUIClassName::StartIntroDialog);
}

}  // namespace patience
