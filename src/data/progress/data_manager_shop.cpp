/*
 * Builds a list of shop items for each kind on first request and answers questions about them by
 * status. Later calls return the same list, so the raw pointers handed out belong to it and must
 * not be deleted. Locked backgrounds and card backs become NewAvailable through
 * GeneratorNewBagItemBonus, while the news about card faces depends on coins and price. One item
 * of a kind is in use at a time, except for win animations, where several may be.
 */
#include <algorithm>

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/event_system.h"
#include "rewards/shop/shop_item.h"
#include "shell/res_mgr.h"

namespace patience {
namespace {

using enum ShopItem::ItemStatus;
using ItemType = ShopItem::ItemType;
using ShopItems = DataManager::ShopItems;

constexpr int kPriceBeyondTheTable = 4000;

ShopItem* FirstWith(const ShopItems& items, ShopItem::ItemStatus status) {
  const auto found = std::ranges::find(items, status, &ShopItem::status);
  return found == items.end() ? nullptr : found->get();
}

std::vector<ShopItem*> AllWith(const ShopItems& items, ShopItem::ItemStatus status) {
  std::vector<ShopItem*> found;
  for (const auto& item : items) {
    if (item->status() == status) found.push_back(item.get());
  }
  return found;
}

/// Mends a store in which several items of a kind are in use: the first one stays.
void KeepOneSelected(const ShopItems& items) {
  // This is a separate list of pointers, so changing a status does not disturb the walk over it.
  const auto selected = AllWith(items, Selected);
  for (size_t i = 1; i < selected.size(); ++i) selected[i]->set_status(Normal);
}

}  // namespace

const ShopItems& DataManager::GetAllShopBackgrounds() {
  if (!m_allShopBackgrounds.empty()) return m_allShopBackgrounds;
  for (int index = 0; index < kBackgroundCount; ++index) {
    auto item = std::make_shared<ShopItem>(ItemType::Background, index);
    item->itemThumbnailSprite = ResMgr::S().GetBackgroundThumbnail(index);
    item->itemResourceName = fmt::format("shopitem_bg_{}", index);
    m_allShopBackgrounds.push_back(std::move(item));
  }
  // Runs on the full list before a caller sees it, so the first-match lookups and the statuses
  // agree on what is in use.
  KeepOneSelected(m_allShopBackgrounds);
  return m_allShopBackgrounds;
}

Sprite DataManager::GetSelectedShopBackground() {
  const ShopItem* item = FirstWith(GetAllShopBackgrounds(), Selected);
  return item ? ResMgr::S().GetBackgroundSprite(item->index, item->itemResourceName) : Sprite();
}

bool DataManager::GetShopBackgroundsHasNew() {
  return FirstWith(GetAllShopBackgrounds(), NewAvailable);
}

std::vector<ShopItem*> DataManager::GetAllLockedShopBackgrounds() {
  return AllWith(GetAllShopBackgrounds(), Locked);
}

const ShopItems& DataManager::GetAllShopCardBacks() {
  if (!m_allShopCardBacks.empty()) return m_allShopCardBacks;
  for (int index = 0; index < kCardBackCount; ++index) {
    auto item = std::make_shared<ShopItem>(ItemType::CardBack, index);
    item->itemThumbnailSprite = item->itemResourceSprite = ResMgr::S().GetCardBackThumbnail(index);
    m_allShopCardBacks.push_back(std::move(item));
  }
  KeepOneSelected(m_allShopCardBacks);
  return m_allShopCardBacks;
}

ShopItem* DataManager::GetSelectedShopCardBack() {
  return FirstWith(GetAllShopCardBacks(), Selected);
}

Sprite DataManager::GetSelectedCardBackSprite() {
  const ShopItem* selected = GetSelectedShopCardBack();
  // Without a card back in use the first one serves, so there is one to show; the background
  // getter returns an empty sprite instead.
  return (selected ? *selected : *GetAllShopCardBacks().front()).itemResourceSprite;
}

bool DataManager::GetShopCardBacksHasNew() {
  return FirstWith(GetAllShopCardBacks(), NewAvailable);
}

std::vector<ShopItem*> DataManager::GetAllLockedShopCardBacks() {
  return AllWith(GetAllShopCardBacks(), Locked);
}

bool DataManager::GetBagHasNew() { return GetShopBackgroundsHasNew() || GetShopCardBacksHasNew(); }

// Offers the first locked item of each kind. With backgrounds 3 and 5 and card back 2 locked, the
// choice lies between background 3 and card back 2; once 3 is given, 5 takes its place. When
// nothing is locked the result is null and the first-bonus flag stays as it was.
ShopItem* DataManager::GeneratorNewBagItemBonus() {
  std::vector<ShopItem*> candidates;  // the next item of each kind, the background first
  for (const auto& locked : {GetAllLockedShopBackgrounds(), GetAllLockedShopCardBacks()}) {
    if (!locked.empty()) candidates.push_back(locked.front());
  }
  if (candidates.empty()) return nullptr;

  ShopItem* item = candidates[Random().Range(0, static_cast<int>(candidates.size()))];
  // The very first bonus overrides the draw with the front candidate, a background as long as one
  // is locked.
  if (auto& storage = PlayerStorageMgr::S(); storage.firstGeneratorBagItem()) {
    storage.set_firstGeneratorBagItem(false);
    item = candidates.front();
  }
  // The status changes before the message goes out, so a listener that asks GetBagHasNew finds the
  // new item.
  item->set_status(NewAvailable);
  Halvo::Send(Halvo::eUICommonMessage::RefreshBagNew);
  return item;
}

const ShopItems& DataManager::GetAllShopWinAnimations() {
  if (!m_allShopWinAnimations.empty()) return m_allShopWinAnimations;
  for (int index = 0; index < ConstData::kWinAnimationCount; ++index) {
    auto item = std::make_shared<ShopItemWinAnimation>(index);
    item->itemThumbnailSprite = ResMgr::S().GetWinAnimationThumbnail(index);
    item->set_price(WIN_CARD_ANIMATION_COST[index]);
    m_allShopWinAnimations.push_back(std::move(item));
  }
  // KeepOneSelected is left out here because several win animations may be in use together.
  return m_allShopWinAnimations;
}

std::optional<std::vector<ShopItem*>> DataManager::GetSelectedShopWinAnimations() {
  auto selected = AllWith(GetAllShopWinAnimations(), Selected);
  // None in use gives nullopt, so a returned list holds at least one item.
  if (selected.empty()) return std::nullopt;
  return selected;
}

bool DataManager::GetShopWinAnimationsHasNew() {
  return FirstWith(GetAllShopWinAnimations(), NewAvailable);
}

// A negative index asks for the next animation to buy, the first that has a price and is not yet
// opened. With costs 0, 300 and 600 and the second one opened, -1 gives 600. If none is left the
// result is -1.
int DataManager::GetBuyWinCardAnimationNeedCoin(int animationIndex) const {
  if (animationIndex >= ConstData::kWinAnimationCount) return kPriceBeyondTheTable;
  if (animationIndex >= 0) return WIN_CARD_ANIMATION_COST[animationIndex];
  for (int index = 0; index < ConstData::kWinAnimationCount; ++index) {
    const int price = WIN_CARD_ANIMATION_COST[index];
    if (price != 0 && Prefs().GetInt(ShopItemWinAnimation::OpenKey(index)) != 1) return price;
  }
  return -1;
}

const ShopItems& DataManager::GetAllShopCardFaces() {
  if (!m_allShopCardFaces.empty()) return m_allShopCardFaces;
  for (int index = 0; index < kSupremeGrade; ++index) {
    m_allShopCardFaces.push_back(std::make_shared<ShopItemCardFace>(index));
  }
  return m_allShopCardFaces;
}

ShopItemCardFace* DataManager::GetSelectedShopCardFace() {
  // The cast holds because GetAllShopCardFaces puts nothing but ShopItemCardFace objects into the
  // list.
  return static_cast<ShopItemCardFace*>(FirstWith(GetAllShopCardFaces(), Selected));
}

bool DataManager::GetShopCardFacesHasNew() const {
  const int price = GetBuyCardFrontNeedCoin();
  // A price of 0 means that no raise is left to buy, not that one is free.
  return price != 0 && m_nCoins >= price;
}

bool DataManager::GetShopHasNew() {
  return GetShopCardFacesHasNew() || GetShopWinAnimationsHasNew();
}

}  // namespace patience
