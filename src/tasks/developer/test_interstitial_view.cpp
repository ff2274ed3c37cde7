#include "engine/ui/kit/kit.h"
#include "tasks/developer/test_interstitial.h"

namespace patience {

Node& BuildTestInterstitial(Node& parent) {
  const auto frame = kit::Overlay(
      parent, {.name = "TestInterstitial", .dim = theme::kInk, .layer = SortingLayer::Host});
  // The component is kept in a reference because the close button, made afterwards, calls its
  // `OnClickClose` directly.
  auto& ad = frame.root.Add<TestInterstitial>(TestInterstitial::View{
      .m_tokenText =
          kit::Label(frame.root, place::Wide(120, theme::kDialogPadding), {.color = kWhite}),
  });
  kit::IconButton(frame.root, place::TopRight(-48, -48, 64, 64), "Close", "close")
      .onClick.Add(&ad, &TestInterstitial::OnClickClose);
  return frame.root;
}

}  // namespace patience
