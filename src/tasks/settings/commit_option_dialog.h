#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// Asks whether a changed rule, which is already stored, should restart the running game or wait
/// for the next.
class CommitOptionDialog final : public Component {
 public:
  struct View {
    Ref<Button> m_buttonClose;
    Ref<Button> m_buttonDone;  // later
    Ref<Button> m_buttonRestart;
  };

  explicit CommitOptionDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;

  void onClickClose();
  void onClickDone();
  void onClickRestart();

  View m_view;
};

Node& BuildCommitOptionDialog(Node& parent);

}  // namespace patience
