#pragma once

#include "rewards/star_box/bonus_chest_behaviour.h"

namespace patience {

class Animator;
class Button;

/// What the two screens that open a star box share. The box is paid in its chest's first frame;
/// the claim only plays the flights. The coin shop is out of reach while the screen is up.
class StarBoxScreen : public Component {
 protected:
  explicit StarBoxScreen(Ref<Button> claim) : m_buttonClaim(std::move(claim)) {}

  /// Takes the input block, which `OfferClaim` releases.
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnQuit() override { m_bQuitApplication = true; }

  BonusChestBehaviour& CreateChest(Node& parent);
  void OpenChest();
  void OfferClaim();
  virtual void onClickClaim() = 0;

  const Ref<Button> m_buttonClaim;
  Ref<Node> m_goBonusBox;
  Ref<Animator> m_animatorBox;
  BonusChestBehaviour::Slots m_rewards;
  int m_nCoin1 = 0;
  int m_nCoin2 = 0;
  int m_nCoin3 = 0;
  ShopItem* m_shopItem = nullptr;

 private:
  void Pay(int coin1, int coin2, int coin3, ShopItem* item);

  bool m_bQuitApplication = false;
};

}  // namespace patience
