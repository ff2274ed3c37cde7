#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace patience {

/// Looks straight at the world from its node's position. The camera created last is the main one;
/// the static conversions use it, or a default camera at the origin while there is none.
class Camera final : public Component {
 public:
  static constexpr float kDefaultHalfHeight = 3.2f;
  /// Nodes on this layer stay active but are neither drawn nor hit.
  static constexpr int kHiddenLayer = 10;

  float orthographicSize = kDefaultHalfHeight;  // half the screen's height, in world units
  Rect viewport{0, 0, 1, 1};                    // its corner shifts the picture, in screens
  std::uint32_t cullingMask = ~(1u << kHiddenLayer);

  static Camera* Main();
  static float Aspect();  // width over height
  static bool Shows(int layer);
  /// The part of the world that the screen shows.
  static Rect View();

  /// Screen points are pixels from the bottom left; viewport points run from 0 to 1.
  static Affine WorldToScreenMap();
  static Vec2 WorldToScreen(Vec2 world) { return WorldToScreenMap()(world); }
  static Vec2 ScreenToWorld(Vec2 screen) { return WorldToScreenMap().Inverse()(screen); }
  static Vec2 WorldToViewport(Vec2 world) { return (world - View().Min()) / View().Size(); }
  static Vec2 ViewportToWorld(Vec2 point) { return View().Min() + point * View().Size(); }

 private:
  void OnCreate() override;
};

}  // namespace patience
