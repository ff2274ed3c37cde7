#pragma once

#include "rewards/star_box/bonus_chest_behaviour.h"

namespace patience {

/// Keeps a star box's rewards in view while its page slides away, and sends them to the top bar.
/// Input is blocked until the last has left.
class StarBoxClaimingDialog final : public Component {
 public:
  static void Show(const BonusChestBehaviour::Slots& rewards, int coin1, int coin2, int coin3,
                   ShopItem* shopItem);

 private:
  Routine Fly(int slot);
  void SendToBar(int slot);

  BonusChestBehaviour::Slots rewards;
  std::array<int, BonusChestBehaviour::kSlotCount> coins{};
  ShopItem* shopItem = nullptr;
};

Node& BuildStarBoxClaimingDialog(Node& parent);

}  // namespace patience
