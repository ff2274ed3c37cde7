#pragma once

#include "rewards/star_box/star_box_screen.h"

namespace patience {

/// Opens the star box in the middle of a win's rewards.
class StarBoxRewardDialog final : public StarBoxScreen {
 public:
  struct View {
    Ref<Button> m_buttonClaim;
    Ref<Node> m_goBottomBar;
    Ref<Node> m_goBag;  // where an item flies to
    Ref<Node> m_goBoxParent;
    Ref<Node> m_goCoverImage;
  };

  explicit StarBoxRewardDialog(View view)
      : StarBoxScreen(view.m_buttonClaim), m_view(std::move(view)) {}

  /// Brings the box from a world position. `closeCallBack` runs once, as the dialog closes.
  void ShowBox(Vec2 startPosition, Action closeCallBack);

 private:
  void onClickClaim() override;
  void SendRewardsOff();
  Routine FlyCoins(int slot, int coins);
  Routine FlyItem(int slot);
  void CloseSoon();

  View m_view;
  Action m_pCloseCallBack;
};

Node& BuildStarBoxRewardDialog(Node& parent);

}  // namespace patience
