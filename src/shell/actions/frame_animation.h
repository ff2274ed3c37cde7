#pragma once

#include <vector>

#include "engine/scene/sprite_renderer.h"

namespace patience {

/// Flips its node's sprite renderer through a list of frames, and rests on the first.
class FrameAnimation final : public Component {
 public:
  std::vector<Sprite> sprites;
  float interval = 0.1f;
  int times = 0;  // loops left; -1 for ever
  int frameNO = 0;

 private:
  void OnCreate() override { sr = node().Get<SpriteRenderer>(); }
  void OnFirstFrame() override { Show(frameNO); }
  void OnFrame() override;
  void Show(int frame);

  float timer = 0;
  Ref<SpriteRenderer> sr;
};

}  // namespace patience
