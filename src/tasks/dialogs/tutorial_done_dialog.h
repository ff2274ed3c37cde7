#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// Congratulates on a finished tutorial deal. The one deal in use ends in a win instead, so the
/// screen table leaves this dialog out, and `Show` shows nothing until it is entered there.
class TutorialDoneDialog final : public Component {
 public:
  using NoArgsCallback = Action;

  explicit TutorialDoneDialog(Button& ok);

  static void Show(NoArgsCallback closeCallback);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnClickOK();

  Ref<Button> m_buttonOK;
  NoArgsCallback m_closeCallback;
};

Node& BuildTutorialDoneDialog(Node& parent);

}  // namespace patience
