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

// Over the cards and under every screen, and light enough to follow a hint on them.
Node& BuildGrayPanel(Node& parent) {
  constexpr int kOverCards = 1000;
  const kit::OverlayOptions options{.name = "GrayPanel",
                                    .dim = kBlack.WithAlpha(0.35f),
                                    .layer = SortingLayer::Default,
                                    .order = kOverCards};
  return kit::Overlay(parent, options).root;
}

}  // namespace patience
