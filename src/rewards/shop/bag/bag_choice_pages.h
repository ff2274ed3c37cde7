/*
 * Declares the bag's two pages and their cells. BagChoicePage holds all the logic of choosing, and
 * each page supplies a Kind that names its items and its messages. The cells do not know their
 * page: they send the message that the page's Kind listens for, so the two must agree.
 */
#pragma once

#include "framework/messages.h"
#include "rewards/shop/shop_item_base_cell.h"

namespace patience {

namespace Halvo {
class UGridListView;
}

/// A page of the bag on which exactly one item is in use.
class BagChoicePage : public Component {
 public:
  struct View {
    Ref<Halvo::UGridListView> m_gridTableView;
  };

  /// Whenever the page is shown.
  void Reload();

 protected:
  struct Kind {
    // A reference, so copying a Kind does not copy the list, and the list must outlive the page.
    const std::vector<std::shared_ptr<ShopItem>>& items;
    Halvo::eUICommonMessage clicked;  // from a cell
    Halvo::ePropertyMessage changed;  // to the table
  };

  BagChoicePage(View view, Kind kind) : m_view(std::move(view)), m_kind(kind) {}
  // Called at the end of a choice, when the statuses are set, the messages sent and the grid
  // redrawn.
  virtual void OnChosen() {}

 private:
  void Init();
  void recvItemClicked(int key, const Halvo::Params& param);

  View m_view;
  Kind m_kind;
  bool m_bInited = false;
  // The item in use, or -1 while there is none. It must move together with the Selected status, as
  // it is the only record of which item to release next.
  int m_nCurrentSelectedIndex = -1;
};

class BagPageBackGround final : public BagChoicePage {
 public:
  explicit BagPageBackGround(View view);

 private:
  void OnChosen() override;
};

class BagPageCardBack final : public BagChoicePage {
 public:
  explicit BagPageCardBack(View view);
};

class BagPageBackGroundCell final : public ShopItemBaseCell {
 public:
  using ShopItemBaseCell::ShopItemBaseCell;
  void OnClick(int index) override;

 private:
  void OnFirstFrame() override;
  void recvEnterPanelOver(int key, const Halvo::Params& param);
};

class BagPageCardBackCell final : public ShopItemBaseCell {
 public:
  using ShopItemBaseCell::ShopItemBaseCell;
  void OnClick(int index) override;
};

Node& BuildBagPageBackGround(Node& parent);
Node& BuildBagPageCardBack(Node& parent);

}  // namespace patience
