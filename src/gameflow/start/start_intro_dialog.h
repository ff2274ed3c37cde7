#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Text;

/// The rules of the Spider variant chosen in the start dialog.
class StartIntroDialog final : public Component {
 public:
  struct View {
    Ref<Text> m_textTitle;
    Ref<Text> m_textIntroContent;
    Ref<Button> m_buttonClose;
  };

  explicit StartIntroDialog(View view) : m_view(std::move(view)) {}

  /// `nSeq` is the number of runs to build.
  void SetDialogContent(int nSuit, int nSeq);

 private:
  void OnFirstFrame() override;
  void OnClickClose();

  View m_view;
};

Node& BuildStartIntroDialog(Node& parent);

}  // namespace patience
