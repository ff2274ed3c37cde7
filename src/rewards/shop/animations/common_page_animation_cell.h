#pragma once

#include "rewards/shop/shop_item_base_cell.h"

namespace patience {

class Text;

/// A win animation in the grid, with its price while it is the one for sale.
class CommonPageAnimationCell final : public ShopItemBaseCell {
 public:
  struct PriceView {
    Ref<Button> m_priceButton;
    Ref<Button> m_priceExtButton;  // lets a tap anywhere on the cell buy
    Ref<Text> m_priceText;
  };

  CommonPageAnimationCell(View view, PriceView price)
      : ShopItemBaseCell(std::move(view)), m_price(std::move(price)) {}

  bool showPrice = false;

  void Reload() override;
  void OnClick(int index) override;
  void OnBuy(int index);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void recvEnterPanelOver(int key, const Halvo::Params& param);

  PriceView m_price;
  Vec2 m_priceHome{0, 0};
};

}  // namespace patience
