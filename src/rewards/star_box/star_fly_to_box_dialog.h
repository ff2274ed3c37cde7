#pragma once

#include "engine/scene/node.h"

namespace patience {

/// A won game's star pops up on the home screen and flies into the top bar's star box, which
/// counts it.
class StarFlyToBoxDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_imageStar;
  };

  explicit StarFlyToBoxDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override { PopOut(); }
  void PopOut();
  void FlyToBox();
  void Land();

  View m_view;
};

Node& BuildStarFlyToBoxDialog(Node& parent);

}  // namespace patience
