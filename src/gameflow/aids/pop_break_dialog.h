#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Lifts the reward box off the table, turns it into a wheel and flies that to the in-game spin
/// button; then it closes itself.
class PopBreakDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_goPopBox;
    Ref<Node> m_goPopSpin;
  };

  explicit PopBreakDialog(View view) : m_view(std::move(view)) {}

  /// Starts from a point of the world, unless it is already under way. It always ends at the spin
  /// button, whatever the second point is.
  void SetPopBoxStartPosition(Vec2 startPosition, Vec2 endPositon);

 private:
  void OnCreate() override;
  void FlyToButton();
  void Land();

  View m_view;
  Ref<Node> m_canvas;
  bool m_bShowingBox = false;
};

Node& BuildPopBreakDialog(Node& parent);

}  // namespace patience
