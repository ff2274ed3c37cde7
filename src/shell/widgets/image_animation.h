#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace patience {

/// Flips its node's image through a list of frames, and rests on the last of a cycle.
class ImageAnimation final : public Component {
 public:
  std::vector<Sprite> sprites;
  float interval = 0.1f;
  float delays = 0;  // the pause after each cycle
  int times = -1;    // cycles left; -1 for ever
  bool revert = false;

 private:
  void OnCreate() override { img = node().Get<Image>(); }
  void OnFirstFrame() override;
  void OnFrame() override;

  float timer = 0;
  float dt = 0;  // of the pause, what is left
  int frameNO = 0;
  Ref<Image> img;
};

}  // namespace patience
