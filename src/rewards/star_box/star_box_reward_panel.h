#pragma once

#include "rewards/star_box/star_box_screen.h"

namespace patience {

namespace Halvo {
class Params;
}

/// Opens a full star box from the top bar. However the page is closed, it hands the rewards to a
/// `StarBoxClaimingDialog`.
class StarBoxRewardPanel final : public StarBoxScreen {
 public:
  struct View {
    Ref<Button> m_buttonClaim;
  };

  explicit StarBoxRewardPanel(View view) : StarBoxScreen(std::move(view.m_buttonClaim)) {}

 private:
  void OnFirstFrame() override;
  void onClickClaim() override;
  void recvClosePanelStart(int key, const Halvo::Params& param);
};

Node& BuildStarBoxRewardPanel(Node& parent);

}  // namespace patience
