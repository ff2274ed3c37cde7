/*
 * Builds the node trees of the two ad break screens and hands their widgets to the components that
 * run them.
 */
#include "engine/ui/kit/kit.h"
#include "services/ads/ad_break/ad_break_dialog.h"
#include "services/ads/ad_break/ad_break_panel.h"

namespace patience {

Node& BuildADBreakPanel(Node& parent) {
  constexpr int kAboveTheBlocker = 200;  // a tap must reach it whatever holds the blocker
  Node& root = kit::Group(parent, place::Fill(), "AdBreak");
  root.Add<Canvas>(SortingLayer::SystemLayer, kAboveTheBlocker);
  // The button belongs to the root that fills the parent, but `ADBreakPanel` adds its listener
  // only in `Unlock`, so earlier taps close nothing.
  auto& button = root.Add<Button>();
  button.feedback = 0;
  // The mask starts clear because the panel fades it to black at 0.75 from its first frame.
  root.Add<ADBreakPanel>(ADBreakPanel::View{
      .m_button = button,
      .m_imageMask = kit::Box(root, place::Fill(), kClear),
      .m_imageLoading = kit::Picture(root, place::Center(0, 56, 112, 112), "items/video"),
      .m_textLoading =
          kit::Label(root, place::Center(0, -48, 520, 56),
                     {.term = "Loading", .size = theme::kTitleText, .color = kWhite, .bold = true}),
  });
  return root;
}

Node& BuildAdBreakDialog(Node& parent) {
  auto frame = kit::Dialog(parent, {.name = "AdBreakDialog", .title = "Ad Break"});
  // The frame's own close button is switched off; `AdBreakDialog` listens to the Skip button
  // alone.
  frame.close.node().SetActive(false);
  kit::Picture(frame.body, place::Sized(96, 96), "items/video");
  kit::Paragraph(frame.body, {.term = "AdBreakText", .color = theme::kQuietInk});
  frame.root.Add<AdBreakDialog>(AdBreakDialog::View{
      .m_buttonSkipAd =
          kit::TextButton(frame.footer, kit::FooterButton(),
                          {.name = "Skip", .term = "Skip", .style = kit::Style::Plain}),
  });
  return frame.root;
}

}  // namespace patience
