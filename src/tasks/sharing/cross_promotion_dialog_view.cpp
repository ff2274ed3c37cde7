/*
 * Builds the node tree of the poster dialog and puts the component that works it on the root. The
 * component comes last because its View refers to parts that must already exist.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/sharing/cross_promotion_dialog.h"

namespace patience {

Node& BuildCrossPromotionDialog(Node& parent) {
  const auto frame =
      kit::Dialog(parent, {.name = "CrossPromotionDialog", .title = "Try our other game"});
  Button& poster = kit::BareButton(frame.body, place::Wide(600), "Poster");
  poster.feedback = 0.3f;
  // Empty for now: the component's OnFirstFrame puts the shipped poster in.
  Image& picture = kit::Picture(poster.node(), place::Fill(), Sprite());
  // Only the look of a button: the whole poster takes the tap.
  kit::TextButton(poster.node(), place::Bottom(0, 64, 320, theme::kButtonHeight),
                  {.term = "Play for free", .style = kit::Style::Gold})
      .SetEnabled(false);

  frame.root.Add<CrossPromotionDialog>(CrossPromotionDialog::View{
      .m_posterImage = picture,
      .m_mainButton = poster,
      .m_closeButton = frame.close,
  });
  return frame.root;
}

}  // namespace patience
