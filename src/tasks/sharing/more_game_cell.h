#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "services/ads/facades/ts_cb_item_more_game.h"

namespace patience {

class Button;
class Image;
class Text;

/// One of the maker's other games: its icon, its name and the way to its store page.
class MoreGameCell final : public Component {
 public:
  struct View {
    Ref<Node> m_goShadow;
    Ref<Node> m_goBlank;  // in the place of an icon that is not there
    Ref<Image> m_imageIcon;
    Ref<Text> m_textName;
    Ref<Button> m_buttonOpen;
    Ref<Button> m_buttonFree;
  };

  explicit MoreGameCell(View view) : m_view(std::move(view)) {}

  /// Fills the cell, once, and reports that the game was presented. Without the free button the
  /// icon takes the tap.
  void InitData(const TsCBItemMoreGame& itemData, bool bShowButtonFree);

 private:
  void ShowIcon(const Sprite& icon);
  void OnClickButtonOpen();

  View m_view;
  TsCBItemMoreGame m_pItemData;
};

Node& BuildMoreGameCell(Node& parent);

}  // namespace patience
