#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Lines its node's active children up, downward or to the right, every frame. It sets only their
/// position along that axis; sizes and the other axis stay their own. A child with `ignoreLayout`
/// is left alone.
class StackLayout final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };
  /// Where the children go when there is room to spare; `Spread` gives each an equal share.
  enum class Pack { Start, Center, End, Spread };

  explicit StackLayout(Axis along, float gap = 0) : axis(along), spacing(gap) {}

  Axis axis;
  float spacing;
  Pack pack = Pack::Center;
  float paddingStart = 0;
  float paddingEnd = 0;
  bool reversed = false;
  /// The node takes the length of its children.
  bool fitContent = false;

 private:
  void OnLayout() override;
};

/// Sets its node's active children in rows of equal cells, centred, from the top.
class GridLayout final : public Component {
 public:
  GridLayout(int columnCount, Vec2 cell, Vec2 gap = {0, 0})
      : columns(columnCount), cellSize(cell), spacing(gap) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;
  /// The node takes the height of its rows.
  bool fitContent = false;

 private:
  void OnLayout() override;
};

}  // namespace patience
