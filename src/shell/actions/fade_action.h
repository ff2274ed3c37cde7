#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace patience {

class Graphic;

/// Pulses the opacity of the sprites, texts and images on its node, and below it, between limits.
class FadeAction final : public Component {
 public:
  int times = 0;        // ways left; -1 for ever
  bool fading = false;  // for ever, whatever `times` says
  bool fadeChild = true;
  float fadeTime = 1;  // seconds for one way
  float minOpacity = 0;
  float maxOpacity = 1;
  bool restore = true;
  float startDelay = 0;

  void SetFadeSpeed() { fadeSpeed = (maxOpacity - minOpacity) / fadeTime; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  template <class Kind>
  void Collect();
  /// The first target's, or `fallback`.
  float Opacity(float fallback) const;

  std::vector<Ref<Graphic>> m_targets;  // sprites, then texts, then images
  float oldAlpha = 1;
  bool isStart = false;
  float fadeSpeed = 0;
};

}  // namespace patience
