/*
 * Shows one win animation with its price and turns taps into messages. It changes neither the item
 * nor the coins: CommonPageAnimation listens, does the work and has the cell reloaded. The page
 * must set shopItem, showPrice and bInBag before each Reload, which derives the state of the
 * buttons from them. The cell of one particular animation also starts the buying guide when the
 * shop panel has come in.
 */
#include "rewards/shop/animations/common_page_animation_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/shop/shop_guides.h"
#include "rewards/shop/shop_item.h"

namespace patience {
namespace {

constexpr int kGuidedAnimation = 1;

}  // namespace

void CommonPageAnimationCell::OnCreate() {
  ShopItemBaseCell::OnCreate();
  for (const auto& button : {m_price.m_priceButton, m_price.m_priceExtButton}) {
    // shopItem is read at the tap, not captured here, so a cell that has been given another item
    // buys the one it now shows.
    button->onClick.Add(this, [this] { OnBuy(shopItem->index); });
  }
  // Remembered at creation, before a guide can have moved the button; Reload puts it back here.
  m_priceHome = m_price.m_priceButton->node().anchoredPosition;
}

void CommonPageAnimationCell::OnFirstFrame() {
  Halvo::Listen(Halvo::eUICommonMessage::EnterPanelOver, this,
                &CommonPageAnimationCell::recvEnterPanelOver);
}

void CommonPageAnimationCell::Reload() {
  ShopItemBaseCell::Reload();
  const bool bought = shopItem->IsAcquired(), forSale = showPrice && !bought;
  ShowOwned(bought);
  // This only hides the tag and never shows it, so it must follow the base class's Reload.
  if (!forSale || bInBag) m_view.m_newTagObj->SetActive(false);
  m_price.m_priceText->text = std::to_string(shopItem->price());
  // In the bag an unbought item that has its price turn keeps this button enabled but unable to
  // act, while the price button below is hidden outright.
  m_price.m_priceExtButton->SetEnabled(forSale);
  m_price.m_priceExtButton->interactable = !bInBag;

  Node& price = m_price.m_priceButton->node();
  price.SetActive(forSale && !bInBag);
  price.anchoredPosition = m_priceHome;  // the guide hands it back out of place
}

void CommonPageAnimationCell::OnClick(int index) {
  Halvo::Send(Halvo::eUICommonMessage::ClickShopWinAnimationItem, index);
}

void CommonPageAnimationCell::OnBuy(int index) {
  Halvo::Send(Halvo::eUICommonMessage::BuyShopWinAnimationItem, index);
}

void CommonPageAnimationCell::recvEnterPanelOver(int, const Halvo::Params& param) {
  if (Shows(kGuidedAnimation) && shop_guides::HasEntered(param, Halvo::eUIClassName::ShopPanel)) {
    shop_guides::OfferBuyAnimation(*m_price.m_priceButton);
  }
}

}  // namespace patience
