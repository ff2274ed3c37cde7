#pragma once

#include <string>

#include "engine/ui/text.h"

namespace patience {

/// One of a returning player's chests. It opens by itself and names its coins.
class RetainBonusChestBehaviour final : public Component {
 public:
  Ref<Text> m_textPicReward;  // bound by the template
  int coinNum = 0;            // set in the frame in which the chest is made

 private:
  void OnFirstFrame() override { m_textPicReward->text = "#coin#+" + std::to_string(coinNum); }
};

Node& BuildRetainBonusChest(Node& parent);

}  // namespace patience
