#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

class Text;

/// Imitates a full-screen ad, for runs without the host's ad layer.
class TestInterstitial final : public Component {
 public:
  struct View {
    Ref<Text> m_tokenText;
  };

  explicit TestInterstitial(View view) : m_view(std::move(view)) {}

  /// The ad's token; set before the first frame.
  std::string token;

  /// Reports the dismissal as the host would, and goes.
  void OnClickClose();

 private:
  void OnFirstFrame() override;

  View m_view;
};

Node& BuildTestInterstitial(Node& parent);

}  // namespace patience
