/*
 * Shows one ShopItem in a cell: once shopItem is set, Reload reads its status and switches lock,
 * check mark and tag by it.
 */
#include "rewards/shop/shop_item_base_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/event_system.h"
#include "rewards/shop/shop_item.h"

namespace patience {

ShopItem* ItemNamedBy(const Halvo::Params& param,
                      const std::vector<std::shared_ptr<ShopItem>>& items) {
  const int index = param.Get<int>(0).value_or(-1);
  // With three items, 0 to 2 name one; 3, or no value at all, gives null.
  return index >= 0 && index < std::ssize(items) ? items[index].get() : nullptr;
}

void ShopItemBaseCell::OnCreate() {
  if (!m_view.m_mainButton) return;
  // Reads shopItem at the click, so the cell reports the item it holds then.
  m_view.m_mainButton->onClick.Add(this, [this] { OnClick(shopItem->index); });
}

void ShopItemBaseCell::Reload() {
  using enum ShopItem::ItemStatus;
  const auto status = shopItem->status();
  node().name = shopItem->Name();
  // NewAvailable hides the lock too, although IsAcquired does not count it.
  ShowOwned(status != Locked);
  m_view.m_checkerObj->SetActive(status == Selected);
  m_view.m_newTagObj->SetActive(status == NewAvailable);
}

void ShopItemBaseCell::ShowOwned(bool owned) {
  m_view.m_lockObj->SetActive(!owned);
  m_view.m_checkerBgObj->SetActive(owned);
  m_view.m_itemImage->SetEnabled(owned);
  m_view.m_itemImage->sprite = shopItem->itemThumbnailSprite;
}

bool ShopItemBaseCell::Shows(int index) const { return shopItem && shopItem->index == index; }

}  // namespace patience
