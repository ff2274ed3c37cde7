#pragma once

#include "engine/scene/node.h"

namespace patience {

class Text;

/// A banner that slides in for a moment with the date of the challenge being played. It takes no
/// input and closes by itself.
class DailyChallengeDateDialog final : public Component {
 public:
  struct View {
    Ref<Node> m_bgObj;
    Ref<Text> m_textPic;
  };

  explicit DailyChallengeDateDialog(View view) : m_view(std::move(view)) {}

  /// Sends it away early.
  void ForceClose();

 private:
  static constexpr float m_moveY = 400;

  void OnFirstFrame() override;
  void SlideOut(float delay);

  View m_view;
  bool m_bPlayerRemoveAction = false;
};

Node& BuildDailyChallengeDateDialog(Node& parent);

}  // namespace patience
