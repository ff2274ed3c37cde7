#pragma once

#include <array>

#include "engine/scene/node.h"

namespace patience {

class Button;
class Image;
class ShopCardFace;
class ShopItemCardFace;
class Text;

/// One grade in the bag: four of its cards and how many have reached it.
class BagPageCardFaceCell final : public Component {
 public:
  struct View {
    Ref<Text> m_textInventory;
    std::array<Ref<ShopCardFace>, 4> m_shopCardFaces;
    Ref<Button> m_mainButton;
    Ref<Node> m_checkerBgObj, m_checkerObj, m_lockObj;
    Ref<Image> m_shopCardUIContainer;  // the tray behind the cards
    Ref<Image> m_bgImage;
  };

  explicit BagPageCardFaceCell(View view) : m_view(std::move(view)) {}

  ShopItemCardFace* shopItem = nullptr;

  void Reload();
  void OnClick(int index);
  Vec2 GetInventoryTextPosition() const;

 private:
  void OnCreate() override;

  View m_view;
};

}  // namespace patience
