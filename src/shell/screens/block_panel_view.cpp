#include "engine/ui/kit/kit.h"
#include "shell/screens/block_panel.h"

namespace patience {

Node& BuildBlockPanel(Node& parent) {
  constexpr int kAboveOtherSystemScreens = 100;
  Node& root = kit::Group(parent, place::Fill(), "BlockPanel");
  root.Add<Canvas>(SortingLayer::SystemLayer, kAboveOtherSystemScreens);
  root.Add<PointerArea>().onClick.Add(&root.Add<BlockPanel>(), &BlockPanel::OnClickButton);
  return root;
}

Node& BuildGrayPanel(Node& parent) {
  return kit::Overlay(parent, {.name = "GrayPanel", .layer = SortingLayer::Hud, .order = -1}).root;
}

}  // namespace patience
