#pragma once

#include "engine/scene/node.h"

namespace patience {

/// A won game's star pops up on the home screen and flies into the top bar's star box, which
/// counts it.
class StarFlyToBoxDialog final : public Component {
 public:
  Ref<Node> m_imageStar;  // bound by the template

 private:
  void OnFirstFrame() override { PopOut(); }
  void PopOut();
  void FlyToBox();
  void Land();
};

Node& BuildStarFlyToBoxDialog(Node& parent);

}  // namespace patience
