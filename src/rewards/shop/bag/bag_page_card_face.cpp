/*
 * Shows the grades from the second on, one row each, and lets the player change the grade in use
 * and the print size. A tapped row sends its item's index as a message, and the handler here finds
 * the item by it. Both changes are stored first, then announced, then drawn by refreshing the
 * list, so listeners and rows read the new state.
 */
#include "rewards/shop/bag/bag_page_card_face.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/toggle.h"
#include "framework/event_system.h"
#include "framework/lists/simple_list_view.h"
#include "rewards/shop/bag/bag_page_card_face_cell.h"
#include "rewards/shop/shop_item.h"
#include "rewards/shop/shop_item_base_cell.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

constexpr int kLargePrint = 1;

const DataManager::ShopItems& Faces() { return DataManager::S().GetAllShopCardFaces(); }

}  // namespace

void BagPageCardFace::Reload() {
  // Listeners are added on the first show only; later shows just redraw, or each tap would be
  // handled several times.
  if (std::exchange(m_bInited, true)) {
    m_view.m_simpleListTableView->ForceUpdateList();
  } else {
    Init();
  }
}

void BagPageCardFace::Init() {
  m_view.m_simpleListTableView->SetCellRenderer([](Node& node, int row) {
    auto& cell = node.Require<BagPageCardFaceCell>();
    // Row 0 shows item 1, so five items make four rows.
    cell.shopItem = static_cast<ShopItemCardFace*>(Faces()[row + 1].get());
    cell.Reload();
  });
  m_view.m_simpleListTableView->SetDataCount(std::ssize(Faces()) - 1);
  Halvo::Listen(Halvo::eUICommonMessage::ClickShopCardFaceItem, this,
                &BagPageCardFace::recvCardFaceClicked);
  for (const auto& toggle : m_view.m_settingToggles) {
    toggle->onValueChanged.Add(this, &BagPageCardFace::OnSetting);
  }
}

void BagPageCardFace::recvCardFaceClicked(int, const Halvo::Params& param) {
  auto* face = static_cast<ShopItemCardFace*>(ItemNamedBy(param, Faces()));
  if (!face || !face->IsAcquired()) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  const bool inUse = face->status() == ShopItem::ItemStatus::Selected;
  // Tapping the grade in use falls back to grade 1, which has no row of its own.
  DataManager::S().SelectCardGroupGrade(inUse ? 1 : face->grade());
  Halvo::Send(Halvo::ePropertyMessage::ChangeCardFace);
  m_view.m_simpleListTableView->ForceUpdateList();
}

void BagPageCardFace::OnSetting(bool b) {
  if (!b) return;
  const int index = m_view.m_settingToggles.front()->IsOn() ? 0 : kLargePrint;
  // The index starts at -1, so the first report always passes; a repeated one ends here, before
  // sound and storage.
  if (std::exchange(m_currentSettingSelectedIndex, index) == index) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  PlayerStorageMgr::S().set_isLargerTextCard(index == kLargePrint);
  Halvo::Send(Halvo::ePropertyMessage::ChangeCardSize);
  m_view.m_simpleListTableView->ForceUpdateList();
}

}  // namespace patience
