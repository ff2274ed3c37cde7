/*
 * Draws one row from shopItem, which has to be set before Reload or a tap. An owned grade shows
 * four faces, its count and the check box; one not owned shows card backs and a lock. A tap
 * changes nothing here: it only sends the item's index.
 */
#include "rewards/shop/bag/bag_page_card_face_cell.h"

#include "data/storage/player_storage_mgr.h"
#include "engine/io/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text.h"
#include "framework/event_system.h"
#include "rewards/shop/shop_card_face.h"
#include "rewards/shop/shop_item.h"

namespace patience {
namespace {

using Suit = ConstData::eCardSuit;

constexpr Color kOwnedBackground = kBlack.WithAlpha(80 / 255.f);
constexpr Color kLockedBackground = theme::kFeltDark;  // as the collection's locked slots
// One card of each suit; entry i fills card i of the view, so both need the same length.
constexpr std::pair<Suit, int> kSampleCards[] = {
    {Suit::Heart, 11}, {Suit::Spade, 12}, {Suit::Diamond, 13}, {Suit::Club, 1}};

}  // namespace

void BagPageCardFaceCell::OnCreate() {
  // shopItem is read at the tap, so a cell given another item sends that item's index.
  m_view.m_mainButton->onClick.Add(this, [this] { OnClick(shopItem->index); });
}

void BagPageCardFaceCell::OnClick(int index) {
  if (index != 0) Halvo::Send(Halvo::eUICommonMessage::ClickShopCardFaceItem, index);
}

void BagPageCardFaceCell::Reload() {
  const bool owned = shopItem->IsAcquired();
  node().name = shopItem->Name();
  m_view.m_checkerBgObj->SetActive(owned);
  m_view.m_checkerObj->SetActive(shopItem->status() == ShopItem::ItemStatus::Selected);
  m_view.m_lockObj->SetActive(!owned);
  m_view.m_textInventory->node().SetActive(owned);
  m_view.m_textInventory->text = fmt::format("x {}", shopItem->inventory());
  m_view.m_shopCardUIContainer->SetEnabled(owned);
  m_view.m_bgImage->color = owned ? kOwnedBackground : kLockedBackground;

  for (size_t i = 0; i < std::size(kSampleCards); ++i) {
    ShopCardFace& card = *m_view.m_shopCardFaces[i];
    std::tie(card.cardInfo.cardSuit, card.cardInfo.cardNum) = kSampleCards[i];
    card.cardInfo.cardGrade = shopItem->grade();
    // Read on each reload, so refreshing the list is enough after a change of print.
    card.cardInfo.isLarge = PlayerStorageMgr::S().isLargerTextCard();
    card.showBack = !owned;
    card.Reload();
  }
}

Vec2 BagPageCardFaceCell::GetInventoryTextPosition() const {
  return m_view.m_textInventory->node().Position();
}

}  // namespace patience
