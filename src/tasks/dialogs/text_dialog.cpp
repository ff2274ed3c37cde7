/*
 * Shows a text that types itself out and waits for taps, reusing the open dialog for the next
 * text. `ShowText` stores the text and callbacks, then either prepares a fresh dialog or plays the
 * switch animation. The animator's events carry the flow on: typing starts, and taps count, only
 * once the appearing has finished. The first tap during typing completes the text, and a tap after
 * that calls the next step.
 */
#include "tasks/dialogs/text_dialog.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "shell/widgets/ui_text_type_writer.h"

namespace patience {
namespace {

// Keeps a double tap from skipping a text unread.
constexpr float kDeafSeconds = 0.1f;

}  // namespace

void TextDialog::ShowText(std::string text, NoArgsCallback next, NoArgsCallback textDone) {
  // This has to be asked before opening, since afterwards the dialog is open in either case.
  const bool wasOpen = UIMgr::current()->GetOpenedDialogByName(eUIClassName::TextDialog);
  auto* dialog = UIMgr::current()->OpenUIDialog<TextDialog>(eUIClassName::TextDialog);
  if (!dialog) return;
  // A text that replaces another also replaces its callbacks; those that had not run yet are
  // dropped.
  dialog->content = std::move(text);
  dialog->nextCallback = std::move(next);
  dialog->textDoneCallback = std::move(textDone);
  wasOpen ? dialog->Switch() : dialog->PrepareText();
}

void TextDialog::Close(bool /*quitWithAnimation*/) {
  // Without a current `UIMgr` there is nothing to close, and the call does nothing.
  if (UIMgr::current()) UIMgr::current()->CloseUIDialog(eUIClassName::TextDialog);
}

void TextDialog::OnCreate() {
  m_view.m_mainPanelButton->onClick.Add(this, &TextDialog::OnClickMainPanel);
  m_view.m_mainPanelButton->interactable = false;
  // The member is read when typing ends, so this one connection serves every later text.
  m_view.m_text->textDoneCallback = Guard([this] { CallOnce(textDoneCallback); });
  m_view.m_animator->On(kAppeared).Add(this, &TextDialog::FrameEventAppearFinished);
  m_view.m_animator->On(kCollapsed).Add(this, &TextDialog::FrameEventCollapseFinished);
  m_view.m_animator->On(kDisappeared).Add(this, &TextDialog::FrameEventDisappearFinished);
}

void TextDialog::Switch() {
  // A re-enabling still pending from a tap would otherwise make the panel tappable in the middle
  // of the switch.
  CancelCalls();
  m_view.m_mainPanelButton->interactable = false;
  m_view.m_text->CancelPlay();
  m_view.m_animator->Play("Switch");
}

void TextDialog::PrepareText() {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  m_view.m_text->Reset(content);
}

void TextDialog::FrameEventAppearFinished() {
  m_view.m_mainPanelButton->interactable = true;
  m_view.m_text->StartPlayText();
}

void TextDialog::OnClickMainPanel() {
  m_view.m_mainPanelButton->interactable = false;
  // The button stays disabled on this path until an appearing finishes again, so one text cannot
  // advance twice.
  if (!m_view.m_text->isShowing()) return CallOnce(nextCallback);
  After(kDeafSeconds, [this] { m_view.m_mainPanelButton->interactable = true; });
  m_view.m_text->ShowDirectly();
}

}  // namespace patience
