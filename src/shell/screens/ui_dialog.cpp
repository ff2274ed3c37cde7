/*
 * Attaches a dialog to a canvas and reports its dismissal before destroying it.
 */
#include "shell/screens/ui_dialog.h"

#include "engine/scene/scene.h"

namespace patience {

void UIDialog::Show(Node* canvas) {
  if (!canvas) canvas = Scene::Find("Canvas");
  if (canvas) node().SetParent(canvas, false);
}

void UIDialog::Dismiss(const std::string& button) {
  if (delegateDismiss) delegateDismiss(*this, button);
  node().Destroy();
}

void UIDialog::OnFirstFrame() {
  m_counted = true;
  ++*sPops;
}

void UIDialog::OnDestroy() {
  // A dialog destroyed before its first frame was never counted.
  if (m_counted) --*sPops;
}

}  // namespace patience
