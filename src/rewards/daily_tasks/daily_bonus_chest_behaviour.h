#pragma once

#include "rewards/daily_tasks/chest_images.h"

namespace patience {

class Text;

/// A daily task's chest, which its template lets burst open, and the coins that it holds.
class DailyBonusChestBehaviour final : public Component {
 public:
  struct View {
    ChestImages chest;
    Ref<Text> m_textPicReward;
  };

  explicit DailyBonusChestBehaviour(View view) : m_view(std::move(view)) {}

  /// Set before its first frame.
  int chestLevel = 1;

 private:
  void OnFirstFrame() override;

  View m_view;
};

Node& BuildDailyBonusChest(Node& parent);

}  // namespace patience
