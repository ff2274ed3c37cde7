/*
 * Opens the dialog through UIMgr, plays a sound shortly after its first frame, and on OK closes it
 * and runs the caller's callback.
 */
#include "tasks/dialogs/tutorial_done_dialog.h"

#include "engine/ui/button.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {

void TutorialDoneDialog::Show(NoArgsCallback closeCallback) {
  auto* dialog =
      UIMgr::current()->OpenUIDialog<TutorialDoneDialog>(eUIClassName::TutorialDoneDialog);
  // With no dialog opened, the callback is dropped without being run.
  if (dialog) dialog->m_closeCallback = std::move(closeCallback);
}

void TutorialDoneDialog::OnCreate() {
  m_view.m_buttonOK->onClick.Add(this, &TutorialDoneDialog::OnClickOK);
}

void TutorialDoneDialog::OnFirstFrame() {
  constexpr float kFanfareDelay = 0.05f;
  After(kFanfareDelay, [] { SFXMgr::S().Effect(EffectSound::LevelUp); });
}

void TutorialDoneDialog::OnClickOK() {
  // Switched off first, so that a second tap can't run the callback again.
  m_view.m_buttonOK->interactable = false;
  UIMgr::current()->CloseUIDialog(eUIClassName::TutorialDoneDialog);
  CallOnce(m_closeCallback);
}

}  // namespace patience
