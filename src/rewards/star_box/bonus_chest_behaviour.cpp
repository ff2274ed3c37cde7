/*
 * Decides what a star box holds and fills in its three slots. The first frame draws the coin
 * total, asks for an item if one is due, shares the coins among the slots left and hands the
 * result to bonusDecidedCallBack. The total stays in m_nAddCoin for onShowRewardOver.
 */
#include "rewards/star_box/bonus_chest_behaviour.h"

#include "data/progress/data_manager.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/shop/shop_item.h"

namespace patience {
namespace {

constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 19;
constexpr int kFewestInASlot = 3;

/// Shares the coins out at random among the first `slots` slots.
std::array<int, BonusChestBehaviour::kSlotCount> ShareOut(int coins, int slots) {
  std::array<int, BonusChestBehaviour::kSlotCount> shares{};
  std::fill_n(shares.begin(), slots, kFewestInASlot);
  // With 14 coins and 3 slots, 9 are laid out first and 5 fall at random. At least 10 coins for at
  // most 3 slots keeps the rest above zero, so the shares add up to the total.
  for (int left = coins - slots * kFewestInASlot; left > 0; --left) {
    ++shares[Random().Range(0, slots)];
  }
  return shares;
}

}  // namespace

void BonusChestBehaviour::OnFirstFrame() {
  const bool holdsItem = DataManager::S().GetStarBoxWillGetItem();
  m_nAddCoin = Random().Range(kFewestCoins, kMostCoins + 1);
  ShopItem* item = holdsItem ? DataManager::S().GeneratorNewBagItemBonus() : nullptr;
  // Without an item, even when one was due, coins fill all three slots.
  if (item) ShowItem(*item);

  const int coinSlots = item ? kSlotCount - 1 : kSlotCount;
  const auto coins = ShareOut(m_nAddCoin, coinSlots);
  for (int slot = 0; slot < coinSlots; ++slot) {
    m_view.m_textRewardName[slot]->text = Tr("coins");
    m_view.m_textRewardValue[slot]->text = "+" + std::to_string(coins[slot]);
  }
  CallOnce(bonusDecidedCallBack, coins[0], coins[1], coins[2], item);
}

void BonusChestBehaviour::ShowItem(const ShopItem& item) {
  // The picture also takes the room of the value, which an item does not have.
  Node& icon = m_view.m_imageRewardIcon.back()->node();
  const float room = m_view.m_textRewardValue.back()->node().Size().y;
  // A value 48 high adds 48 to the picture and lowers it by 24, so its top edge stays where it
  // was.
  icon.sizeDelta.y += room;
  icon.anchoredPosition.y -= room / 2;
  m_view.m_imageRewardIcon.back()->sprite = item.itemThumbnailSprite;
  m_view.m_textRewardValue.back()->text.clear();
  m_view.m_textRewardName.back()->text =
      Tr(item.itemType == ShopItem::ItemType::Background ? "Backgrounds" : "CardBack");
}

void BonusChestBehaviour::onShowRewardOver() {
  if (showRewardOverCallBack) showRewardOverCallBack(m_nAddCoin);
}

}  // namespace patience
