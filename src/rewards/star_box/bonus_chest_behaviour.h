#pragma once

#include <array>

#include "engine/scene/node.h"

namespace patience {

class Image;
class ShopItem;
class Text;

/// An opened star box. Before its first frame it decides what its three slots hold: coins, and
/// perhaps an item for the bag in the last.
class BonusChestBehaviour final : public Component {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr const char* kOpeningState = "BonusChestGameStart";
  static constexpr const char* kWaitingState = "BonusChestWaiting";
  /// How long after the start of the opening state the lid flies up.
  static constexpr float kOpensAt = 1;

  using Slots = std::array<Ref<Node>, kSlotCount>;
  using ShowRewardOverCallBack = std::function<void(int coins)>;
  /// `coin3` is 0 exactly when there is an item.
  using BonusDecidedCallBack = std::function<void(int coin1, int coin2, int coin3, ShopItem*)>;

  struct View {
    std::array<Ref<Text>, kSlotCount> m_textRewardName;
    std::array<Ref<Image>, kSlotCount> m_imageRewardIcon;
    std::array<Ref<Text>, kSlotCount> m_textRewardValue;
    Slots goRewards;
  };

  explicit BonusChestBehaviour(View view) : m_view(std::move(view)) {}

  /// Where the rewards show.
  const Slots& rewardSlots() const { return m_view.goRewards; }

  // Set in the frame in which the chest is made.
  ShowRewardOverCallBack showRewardOverCallBack;
  BonusDecidedCallBack bonusDecidedCallBack;

  void SetShowOverCallBack(ShowRewardOverCallBack callback) {
    showRewardOverCallBack = std::move(callback);
  }
  /// For the opening animation to call once the rewards are in view.
  void onShowRewardOver();

 private:
  void OnFirstFrame() override;
  void ShowItem(const ShopItem& item);

  View m_view;
  int m_nAddCoin = 0;
};

/// Its animator starts switched off.
Node& BuildBonusChest(Node& parent);

}  // namespace patience
