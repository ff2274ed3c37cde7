#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// Congratulates on a finished tutorial deal. The one deal in use ends in a win instead, so the
/// screen table leaves this dialog out, and `Show` shows nothing until it is entered there.
class TutorialDoneDialog final : public Component {
 public:
  using NoArgsCallback = Action;

  struct View {
    Ref<Button> m_buttonOK;
  };

  explicit TutorialDoneDialog(View view) : m_view(std::move(view)) {}

  static void Show(NoArgsCallback closeCallback);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnClickOK();

  View m_view;
  NoArgsCallback m_closeCallback;
};

Node& BuildTutorialDoneDialog(Node& parent);

}  // namespace patience
