#pragma once

#include "engine/scene/component.h"

namespace patience {

class Text;

/// Underlines its node's text with a row of underscores.
class UIUnderLine final : public Component {
 public:
  static void CreateLink(Text* text);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<Text> linkText;
};

}  // namespace patience
