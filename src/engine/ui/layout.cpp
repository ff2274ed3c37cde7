/*
 * Places children by rewriting their anchors and positions relative to the parent's centre. Both
 * layouts skip inactive and ignored children, resize the parent first if it fits its content, and
 * only then measure it to place the children.
 */
#include "engine/ui/layout.h"

namespace patience {
namespace {

std::vector<Node*> LaidOutChildren(const Node& parent) {
  auto children = parent.Children();
  std::erase_if(children,
                [](const Node* child) { return !child->ActiveSelf() || child->ignoreLayout; });
  return children;
}

void SetLength(Node& node, int axis, float length) {
  // Adding the difference also works for stretched anchors, where sizeDelta is not the size
  // itself.
  node.sizeDelta[axis] += length - node.Size()[axis];
}

void CenterAt(Node& node, int axis, float center) {
  node.anchorMin[axis] = node.anchorMax[axis] = 0.5f;
  node.anchoredPosition[axis] = center + (node.pivot[axis] - 0.5f) * node.sizeDelta[axis];
}

}  // namespace

void StackLayout::OnLayout() {
  const int along = static_cast<int>(axis);
  auto children = LaidOutChildren(node());
  if (reversed) std::ranges::reverse(children);
  float total = children.empty() ? 0 : spacing * (children.size() - 1);
  for (Node* child : children) {
    // The child settles first, because its own layout may change the length that is read next.
    child->Layout();
    total += child->sizeDelta[along];
  }
  if (fitContent) SetLength(node(), along, paddingStart + total + paddingEnd);

  const float length = node().Size()[along];
  const float room = length - paddingStart - paddingEnd;
  const bool spread = pack == Pack::Spread;
  // Start, Center and End take none, half or all of the spare room: with 40 to spare, 0, 20 or 40.
  float cursor = paddingStart + (spread ? 0 : (room - total) * static_cast<int>(pack) / 2);
  for (Node* child : children) {
    const float slot = spread ? room / children.size() : child->sizeDelta[along];
    const float center = cursor + slot / 2 - length / 2;
    // The cursor runs downward from the top, but y points up.
    CenterAt(*child, along, axis == Axis::Vertical ? -center : center);
    cursor += slot + (spread ? 0 : spacing);
  }
}

void GridLayout::OnLayout() {
  const auto children = LaidOutChildren(node());
  const Vec2 pitch = cellSize + spacing;
  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (children.size() + columns - 1) / columns;
  if (fitContent) SetLength(node(), 1, std::max(0.f, rows * pitch.y - spacing.y));
  const float firstRowY = (node().Size().y - cellSize.y) / 2;
  for (int i = 0; i < std::ssize(children); ++i) {
    children[i]->sizeDelta = cellSize;
    CenterAt(*children[i], 0, (i % columns - (columns - 1) / 2.f) * pitch.x);
    CenterAt(*children[i], 1, firstRowY - i / columns * pitch.y);
  }
}

}  // namespace patience
