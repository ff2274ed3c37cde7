#pragma once

#include <string>

#include "engine/ui/text.h"

namespace patience {

/// One of a returning player's chests. It opens by itself and names its coins.
class RetainBonusChestBehaviour final : public Component {
 public:
  struct View {
    Ref<Text> m_textPicReward;
  };

  explicit RetainBonusChestBehaviour(View view) : m_view(std::move(view)) {}

  int coinNum = 0;  // set in the frame in which the chest is made

 private:
  void OnFirstFrame() override {
    m_view.m_textPicReward->text = "#coin#+" + std::to_string(coinNum);
  }

  View m_view;
};

Node& BuildRetainBonusChest(Node& parent);

}  // namespace patience
