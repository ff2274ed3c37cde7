#pragma once

#include <vector>

#include "engine/ui/kit/kit.h"

// The picture of a lucky wheel, large on its screens and small on the spin button.

namespace patience {

/// The width of the wheel with its rim, at a scale of 1.
inline constexpr float kWheelSize = 512;

struct WheelParts {
  Node& frame;  // stands still
  Node& disc;   // turns, and is blank until painted
  Node& rim;
};
WheelParts AddWheel(Node& parent, Vec2 centre, float scale);

/// Divides the disc into coloured segments, clockwise from the top.
void PaintSegments(Node& disc, int segments);
/// Gives each segment a group with a heap of coins and its value; answers the values' texts.
std::vector<Ref<Text>> LabelSegments(Node& disc, const std::vector<int>& values);

}  // namespace patience
