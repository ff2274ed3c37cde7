#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Text;

/// The rules of the Spider variant chosen in the start dialog.
class StartIntroDialog final : public Component {
 public:
  StartIntroDialog(Text& title, Text& content, Button& close);

  /// `nSeq` is the number of runs to build.
  void SetDialogContent(int nSuit, int nSeq);

 private:
  void OnFirstFrame() override;
  void OnClickClose();

  Ref<Text> m_textTitle;
  Ref<Text> m_textIntroContent;
  Ref<Button> m_buttonClose;
};

Node& BuildStartIntroDialog(Node& parent);

}  // namespace patience
