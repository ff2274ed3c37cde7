#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

class Text;

/// Imitates a full-screen ad, for runs without the host's ad layer.
class TestInterstitial final : public Component {
 public:
  explicit TestInterstitial(Text& tokenText);

  /// The ad's token; set before the first frame.
  std::string token;

  /// Reports the dismissal as the host would, and goes.
  void OnClickClose();

 private:
  void OnFirstFrame() override;

  Ref<Text> m_tokenText;
};

Node& BuildTestInterstitial(Node& parent);

}  // namespace patience
