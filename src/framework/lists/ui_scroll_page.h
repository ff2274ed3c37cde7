#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Image;

/// Settles a dragged strip of three screen-wide pages on one of them, and marks that page's dot.
/// The template moves the strip and reports the drag's begin and end.
class UIScrollPage final : public Component {
 public:
  static constexpr int totalPages = 3;
  static constexpr float screenWidth = 640;

  Ref<Node> contentTrans;
  std::vector<Ref<Image>> dots;
  Sprite curDotSp;
  Sprite otherDotSp;
  int curPage = 0;

  void OnButton(int buttonNO);
  void OnBeginDrag();
  /// A quick flick of any length turns the page; a slow drag must cover half of it.
  void OnEndDrag();

 private:
  void OnFrame() override;

  float dragTime = 0;
  float beginX = 0;
  bool needMove = false;
  float dt = 0;  // since the strip began to settle
};

}  // namespace patience
