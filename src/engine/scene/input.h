#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace patience {

/// One thing the player did. Mouse and touch are the same pointer.
struct InputEvent {
  enum class Type { Move, Press, Release, Wheel, Back, Text, Erase, Submit };

  Type type;
  Vec2 position{0, 0};  // screen pixels from the bottom left
  float wheel = 0;      // notches, positive away from the player
  std::string text;     // UTF-8
};

/// The pointer and the back key as they are in this frame, whatever the interface made of them.
/// A press and its release never fall in the same frame.
struct Input {
  static Vec2 Position();
  static bool IsDown();
  static bool WentDown();
  static bool WentUp();
  static bool BackReleased();
  /// How far, in pixels, a pressed pointer moves before that is a drag.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);
};

}  // namespace patience
