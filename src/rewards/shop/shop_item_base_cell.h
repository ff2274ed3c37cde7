#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class ShopItem;
namespace Halvo {
class Params;
}

/// The item whose index a cell's message carries; null when it names none of these.
ShopItem* ItemNamedBy(const Halvo::Params& param,
                      const std::vector<std::shared_ptr<ShopItem>>& items);

/// A grid cell that shows a `ShopItem`. Cells are reused as the grid scrolls, so the page sets
/// `shopItem` before each `Reload`, and a click reads it anew.
class ShopItemBaseCell : public Component {
 public:
  struct View {
    /// On the cell's own node, so that the grid puts it back in place after the guide has had it.
    Ref<Button> m_mainButton;
    Ref<Image> m_itemImage;
    Ref<Node> m_lockObj, m_checkerBgObj, m_checkerObj, m_newTagObj;
  };

  explicit ShopItemBaseCell(View view) : m_view(std::move(view)) {}

  ShopItem* shopItem = nullptr;
  bool bInDialog = false;
  bool bInBag = false;

  virtual void Reload();
  virtual void OnClick(int /*index*/) {}

 protected:
  void OnCreate() override;

  void ShowOwned(bool owned);
  bool Shows(int index) const;

  View m_view;
};

}  // namespace patience
