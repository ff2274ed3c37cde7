#include "gameflow/effects/ornaments.h"
#include "gameflow/guide/guide_dialog.h"

namespace patience {

Node& BuildGuideDialog(Node& parent) {
  Image& mask = kit::Box(parent, place::Fill(), theme::kDim);
  Node& root = mask.node();
  root.name = "GuideDialog";
  root.Add<Canvas>(SortingLayer::Effect);
  root.Add<PointerArea>();
  // A little off the button's centre, so that its label can still be read.
  root.Add<GuideDialog>(GuideDialog::View{
      .m_imageMask = mask,
      .m_spineFinger = ornaments::TappingFinger(root, {18, -20}),
  });
  return root;
}

}  // namespace patience
