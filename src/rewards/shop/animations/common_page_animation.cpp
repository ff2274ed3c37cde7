/*
 * Runs the page on which win animations are bought and put into or taken out of the pool. Reload
 * sets the grid up the first time and redraws it afterwards. The cells only send messages; the two
 * recv methods here change the items, the stored keys and the coins, then make the grid draw its
 * cells again. The items belong to DataManager's list, so a status set here is seen by everyone
 * who reads that list.
 */
#include "rewards/shop/animations/common_page_animation.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/lists/grid_list_view.h"
#include "rewards/shop/animations/common_page_animation_cell.h"
#include "rewards/shop/shop_guides.h"
#include "rewards/shop/shop_item.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"

namespace patience {
namespace {

using enum ShopItem::ItemStatus;
using Message = Halvo::eUICommonMessage;

const DataManager::ShopItems& Animations() { return DataManager::S().GetAllShopWinAnimations(); }

/// Keeps the status and the win screen's own key in step.
void SetInPool(ShopItem& animation, bool inPool) {
  Prefs().SetInt(ShopItemWinAnimation::SelectKey(animation.index), inPool);
  animation.set_status(inPool ? Selected : Normal);
}

}  // namespace

void CommonPageAnimation::Reload(bool bInBag) {
  // Set before the grid is drawn in either branch, because OnCellRenderer copies it into the
  // cells.
  m_bInBag = bInBag;
  if (std::exchange(m_bInited, true)) {
    m_view.m_gridTableView->ForceUpdateList();
  } else {
    Init();
  }
  // Kept apart from m_bInited because ForceUnRegisterEvent clears only this flag. The next Reload
  // then listens again without a second Init, and repeated calls do not register twice.
  if (std::exchange(m_bRegisterEvent, true)) return;
  Halvo::Listen(Message::ClickShopWinAnimationItem, this,
                &CommonPageAnimation::recvWinAnimationClicked);
  Halvo::Listen(Message::BuyShopWinAnimationItem, this,
                &CommonPageAnimation::recvWinAnimationBought);
}

void CommonPageAnimation::ForceUnRegisterEvent() {
  if (!std::exchange(m_bRegisterEvent, false)) return;
  auto& bus = Halvo::EventSystem::S();
  bus.UnRegister(Message::ClickShopWinAnimationItem, this,
                 &CommonPageAnimation::recvWinAnimationClicked);
  bus.UnRegister(Message::BuyShopWinAnimationItem, this,
                 &CommonPageAnimation::recvWinAnimationBought);
}

void CommonPageAnimation::Init() {
  // Has to come before the data count, since the cells compare their index with the result.
  FindFirstLocked();
  m_view.m_gridTableView->SetCellRenderer(
      std::bind_front(&CommonPageAnimation::OnCellRenderer, this));
  m_view.m_gridTableView->SetDataCount(std::ssize(Animations()));
}

void CommonPageAnimation::OnCellRenderer(Node& node, int index) {
  auto& cell = node.Require<CommonPageAnimationCell>();
  cell.shopItem = Animations()[index].get();
  // The grid's position is compared with an item's own index, so the list must be ordered by index
  // without gaps.
  cell.showPrice = index == m_nFirstLockedIndex;
  cell.bInBag = m_bInBag;
  cell.Reload();
}

void CommonPageAnimation::FindFirstLocked() {
  const auto locked = std::ranges::find_if_not(Animations(), &ShopItem::IsAcquired);
  // When everything is acquired the index keeps its last value. The cell still shows no price,
  // because it also asks whether its item is acquired.
  if (locked != Animations().end()) m_nFirstLockedIndex = (*locked)->index;
}

void CommonPageAnimation::recvWinAnimationClicked(int, const Halvo::Params& param) {
  ShopItem* animation = ItemNamedBy(param, Animations());
  if (!animation || !animation->IsAcquired()) return;
  SFXMgr::S().Basic(BasicSound::Tap);
  if (animation->status() == Normal) {
    SetInPool(*animation, true);
    auto& storage = PlayerStorageMgr::S();
    if (storage.forcedWinAnimation() == animation->index) storage.set_forcedWinAnimation(-1);
  } else {
    // The pool never loses its last animation this way. With two selected one may go; with one
    // selected the tap is heard, but nothing changes and no message is sent.
    if (DataManager::S().GetSelectedShopWinAnimations()->size() < 2) return;
    SetInPool(*animation, false);
  }
  Halvo::Send(Halvo::ePropertyMessage::ChangeWinAnimation);
  m_view.m_gridTableView->ForceUpdateList();
}

void CommonPageAnimation::recvWinAnimationBought(int, const Halvo::Params& param) {
  ShopItem* animation = ItemNamedBy(param, Animations());
  if (!animation) return;
  // Coins equal to the price are enough. A player who is short, or an item with another status, is
  // led to the coin shop and nothing is charged.
  if (animation->status() != NewAvailable || DataManager::S().CoinNum() < animation->price()) {
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::current()->OpenUIDialog(eUIClassName::CoinShopDialog);
    return;
  }
  SFXMgr::S().Effect(EffectSound::ReduceCoin);
  Prefs().SetInt(ShopItemWinAnimation::OpenKey(animation->index), 1);
  // A bought animation joins the pool at once, without a further tap.
  SetInPool(*animation, true);
  PlayerStorageMgr::S().set_forcedWinAnimation(animation->index);
  // Searched again only after the purchase is recorded, or it would find the animation just bought
  // and the next would get no price.
  FindFirstLocked();
  // The coins go first, or the next animation would be tagged by what was just spent.
  DataManager::S().AddCoin(-animation->price(), true);
  m_view.m_gridTableView->ForceUpdateList();
  Run(shop_guides::OfferClose(
      {ConstData::eGuideStep::CloseShopAgain, ConstData::eNewGuideStepVersion::CloseShop}));
}

}  // namespace patience
