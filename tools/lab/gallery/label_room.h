#pragma once

#include <string>
#include <vector>

namespace patience::lab {

/// The room that the labels on screen have, as the gallery checks it at its shape. The labels of a
/// control's sibling buttons and tabs, at one asked size, form a group; the faults name each label
/// of a group drawn smaller than the others, and each label that comes closer than `kLabelMargin`
/// canvas units, left or right, to its pill or tile, or to the window's edge, also while the
/// pointer over its button swells it. A unit is a pixel on a screen of the canvas's own size; on
/// another the margin grows and shrinks with the letters it keeps clear.
std::vector<std::string> LabelRoomFaults();

inline constexpr float kLabelMargin = 8;

}  // namespace patience::lab
