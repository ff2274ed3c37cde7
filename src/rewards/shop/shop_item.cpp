/*
 * Keeps the status of collectable items: the getter reads the preference into m_status, and the
 * setter writes both. Card faces and win animations override the pair, as their status also
 * depends on card grades or coins.
 */
#include "rewards/shop/shop_item.h"

#include "data/progress/data_manager.h"
#include "engine/services.h"

namespace patience {
namespace {

using enum ShopItem::ItemStatus;

// In the order of `ItemType`.
constexpr std::string_view kTypeNames[] = {"Background", "CardBack", "WinAnimation", "CardFace"};

}  // namespace

std::string ShopItem::Name() const {
  return fmt::format("{}{}", kTypeNames[static_cast<int>(itemType)], index);
}

// A card back with index 7 gives "ShopItem_CardBack_7". With other type names the statuses already
// stored would no longer be found.
std::string ShopItem::Key() const {
  return fmt::format("ShopItem_{}_{}", kTypeNames[static_cast<int>(itemType)], index);
}

std::optional<ShopItem::ItemStatus> ShopItem::StoredStatus() const {
  // A missing key gives -1 and, like a stored 4, falls outside the enum's 0 to 3.
  const auto stored = static_cast<ItemStatus>(Prefs().GetInt(Key(), -1));
  if (stored < Locked || stored > NewAvailable) return std::nullopt;
  return stored;
}

ShopItem::ItemStatus ShopItem::status() {
  if (!m_status) m_status = StoredStatus().value_or(index == 0 ? Selected : Locked);
  return *m_status;
}

void ShopItem::set_status(ItemStatus value) {
  m_status = value;
  Prefs().SetInt(Key(), static_cast<int>(value));
  Prefs().Save();
}

bool ShopItem::IsAcquired() { return status() == Normal || status() == Selected; }

int ShopItemCardFace::inventory() const {
  return DataManager::S().GetCardsOfCardGroupGrade(grade());
}

ShopItem::ItemStatus ShopItemCardFace::status() {
  if (grade() == 1) return Normal;
  if (!m_status) m_status = StoredStatus();
  // Stored at once, unlike the base's default. Grade 1 has returned above, so set_status does fill
  // m_status.
  if (!m_status) set_status(inventory() > 0 ? Selected : Locked);
  return *m_status;
}

void ShopItemCardFace::set_status(ItemStatus value) {
  if (value != NewAvailable && grade() != 1) ShopItem::set_status(value);
}

std::string ShopItemWinAnimation::OpenKey(int animationIndex) {
  return fmt::format("keyAnimOpen_{}", animationIndex);
}

std::string ShopItemWinAnimation::SelectKey(int animationIndex) {
  return fmt::format("keyAnimSelect_{}", animationIndex);
}

ShopItem::ItemStatus ShopItemWinAnimation::status() {
  // The price must be set before the first call: while it is still the default 0, Selected would
  // be cached.
  if (!m_status) m_status = StoredStatus().value_or(price() == 0 ? Selected : Locked);
  // Worked out at each call, as the coins change: at a price of 500 it is Locked with 499 coins
  // and NewAvailable with 500.
  if (*m_status == Locked && DataManager::S().CoinNum() >= price()) return NewAvailable;
  return *m_status;
}

void ShopItemWinAnimation::set_status(ItemStatus value) {
  ShopItem::set_status(value == NewAvailable ? Locked : value);
}

}  // namespace patience
