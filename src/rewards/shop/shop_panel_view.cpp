/*
 * Builds the same two-tab shop in a panel or a dialog frame, with ShopPanel on the frame's root.
 */
#include "rewards/shop/collection_kit.h"
#include "rewards/shop/shop_panel.h"

namespace patience {
namespace {

// Follows the order of ShopPanel::Page, whose values index the tags: 0 for card faces, 1 for win
// animations.
std::vector<kit::Tab> ShopTabs() {
  return {{"CardFaces", "ShopTabCardFaces"}, {"WinAnimations", "ShopTabWinAnimations"}};
}

Node& Finish(const collection_kit::Frame& frame) {
  frame.root.Add<ShopPanel>(
      ShopPanel::View{.m_tabs = frame.tabs, .m_buttonClose = Ref<Button>(frame.close)});
  return frame.root;
}

}  // namespace

Node& BuildShopPanel(Node& parent) {
  return Finish(collection_kit::PanelFrame(parent, "ShopPanel", ShopTabs()));
}

Node& BuildInGameShopDialog(Node& parent) {
  return Finish(collection_kit::DialogFrame(parent, "InGameShopDialog", "ShopPanel", ShopTabs()));
}

}  // namespace patience
