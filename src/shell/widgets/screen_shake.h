#pragma once

#include "engine/core/run_static.h"
#include "engine/scene/camera.h"

namespace patience {

/// Shakes a camera once whenever someone sets `isShake`.
class ScreenShake final : public Component {
 public:
  static inline RunStatic<bool> isShake;

  explicit ScreenShake(Camera& camera) : cam(camera) {}

  Ref<Camera> cam;
  float shakeTime = 0.5f;
  float shakeDelta = 0.01f;  // of the screen

 private:
  static constexpr float initFrameTime = 0.03f;
  static constexpr float fps = 20;

  void OnFirstFrame() override { Rearm(); }
  void OnFrame() override;
  void Rearm();

  float timer = 0;
  float frameTime = 0;
};

}  // namespace patience
