#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Image;

/// The card that flips in the reveal. It takes its three looks, and sets its sounds going, before
/// its first frame.
class ShopCardFaceAnimation final : public Component {
 public:
  struct View {
    Ref<Image> m_cardBackObj;
    Ref<Node> m_cardFaceContainerObj;
    Ref<Image> m_imagePreview;
  };

  explicit ShopCardFaceAnimation(View view) : m_view(std::move(view)) {}

  Sprite previewSprite;
  int cardNo = 1;
  Action cardAppearCallBack;

  /// For the flip clip to call.
  void OnCardAppear() { CallOnce(cardAppearCallBack); }
  /// Shows the face now, and drops the sounds still to come.
  void ForceSkip();

 private:
  void OnFirstFrame() override;

  View m_view;
};

}  // namespace patience
