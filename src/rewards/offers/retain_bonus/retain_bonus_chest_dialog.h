#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"
#include "services/server/vo_reward.h"

namespace patience {

class Button;
class Text;

/// The one or two chests that the server holds for a returning player. The claim pays them,
/// whatever the server answers; a reward that does not fit its kind closes the dialog at once.
class RetainBonusChestDialog final : public Component {
 public:
  struct View {
    Ref<Text> m_hintText;
    Ref<Button> m_claimButton;
    Ref<Node> m_oneChestContainer;
    Ref<Node> m_twoChest1stContainer;
    Ref<Node> m_twoChest2ndContainer;
  };

  explicit RetainBonusChestDialog(View view) : m_view(std::move(view)) {}

  using CloseCallback = Action;

  CloseCallback closeCallback;  // set by the opener

  void OnClickClaim();

 private:
  void OnFirstFrame() override;

  /// One for each chest of the reward's kind.
  std::vector<Ref<Node>> Holders() const;
  Routine ShowChests();
  void Close();

  View m_view;
  VoReward m_reward;
  std::int64_t m_totalCoins = 0;
};

Node& BuildRetainChestDialog(Node& parent);

}  // namespace patience
