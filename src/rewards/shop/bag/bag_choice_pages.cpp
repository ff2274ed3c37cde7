/*
 * Runs the bag's pages for backgrounds and card backs, which differ only in the Kind that their
 * constructors pass. A cell's tap becomes a message, and BagChoicePage answers it by moving the
 * Selected status from the old item to the new one, telling the table and redrawing the grid.
 * OnChosen is the hook for what a page adds, such as the guide that follows a choice of
 * background.
 */
#include "rewards/shop/bag/bag_choice_pages.h"

#include "data/progress/data_manager.h"
#include "engine/ui/button.h"
#include "framework/lists/grid_list_view.h"
#include "rewards/shop/shop_guides.h"
#include "rewards/shop/shop_item.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using enum ShopItem::ItemStatus;
using Message = Halvo::eUICommonMessage;

constexpr int kGuidedBackground = 1;  // what the first chest gives

}  // namespace

void BagChoicePage::Reload() {
  if (std::exchange(m_bInited, true)) {
    m_view.m_gridTableView->ForceUpdateList();
  } else {
    Init();
  }
}

void BagChoicePage::Init() {
  const auto selected = std::ranges::find(m_kind.items, Selected, &ShopItem::status);
  // If nothing is selected the index stays at -1, and the first choice has no earlier item to put
  // back. The value later serves as a position in the list, so an item's index must equal its
  // place there.
  if (selected != m_kind.items.end()) m_nCurrentSelectedIndex = (*selected)->index;
  m_view.m_gridTableView->SetCellRenderer([this](Node& node, int index) {
    auto& cell = node.Require<ShopItemBaseCell>();
    cell.shopItem = m_kind.items[index].get();
    cell.Reload();
  });
  m_view.m_gridTableView->SetDataCount(std::ssize(m_kind.items));
  // Registered in Init, which runs once, so showing the page again does not add a second listener.
  Halvo::Listen(m_kind.clicked, this, &BagChoicePage::recvItemClicked);
}

void BagChoicePage::recvItemClicked(int, const Halvo::Params& param) {
  ShopItem* item = ItemNamedBy(param, m_kind.items);
  // A locked item is ignored without a sound.
  if (!item || item->status() == Locked) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  // The old item is released before the new one is taken, which leaves one in use. With 0 in use
  // and 3 tapped, item 0 becomes Normal, the index becomes 3 and item 3 becomes Selected. Were the
  // same item named again, it would still end as Selected.
  if (m_nCurrentSelectedIndex >= 0) m_kind.items[m_nCurrentSelectedIndex]->set_status(Normal);
  m_nCurrentSelectedIndex = item->index;
  // Has to be read before the next line overwrites the status.
  const bool wasNew = item->status() == NewAvailable;
  item->set_status(Selected);
  // Sent after the statuses are set, so a listener that looks them up finds the new choice.
  Halvo::Send(m_kind.changed);
  if (wasNew) Halvo::Send(Message::RefreshBagNew);
  m_view.m_gridTableView->ForceUpdateList();
  OnChosen();
}

BagPageBackGround::BagPageBackGround(View view)
    : BagChoicePage(std::move(view),
                    {DataManager::S().GetAllShopBackgrounds(), Message::ClickShopBackgroundItem,
                     Halvo::ePropertyMessage::ChangeTheme}) {}

void BagPageBackGround::OnChosen() {
  Run(shop_guides::OfferClose(
      {ConstData::eGuideStep::CloseBag, ConstData::eNewGuideStepVersion::CloseBag}));
}

BagPageCardBack::BagPageCardBack(View view)
    : BagChoicePage(std::move(view),
                    {DataManager::S().GetAllShopCardBacks(), Message::ClickShopCardBackItem,
                     Halvo::ePropertyMessage::ChangeCardBack}) {}

void BagPageBackGroundCell::OnFirstFrame() {
  Halvo::Listen(Message::EnterPanelOver, this, &BagPageBackGroundCell::recvEnterPanelOver);
}

void BagPageBackGroundCell::recvEnterPanelOver(int, const Halvo::Params& param) {
  if (Shows(kGuidedBackground) && shop_guides::HasEntered(param, Halvo::eUIClassName::BagPanel)) {
    shop_guides::OfferChooseBackground(*m_view.m_mainButton);
  }
}

void BagPageBackGroundCell::OnClick(int index) {
  // A tap on the item already in use ends here, so it causes neither a sound nor a redraw.
  if (shopItem->status() != Selected) Halvo::Send(Message::ClickShopBackgroundItem, index);
}

void BagPageCardBackCell::OnClick(int index) {
  if (shopItem->status() != Selected) Halvo::Send(Message::ClickShopCardBackItem, index);
}

}  // namespace patience
