/*
 * Lights the ring in patterns, each of them a test per lamp that `Light` turns into sprites.
 * `Chase` and `Blink` leave a running `Alternate` alone, so `LightAll` has to end it first.
 */
#include "rewards/wheel/wheel_lamps.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"

namespace patience {
namespace {

constexpr int kChaseSpacing = 6;
constexpr int kBlinkSteps = 6;
constexpr float kBlinkSeconds = 2;

}  // namespace

void WheelLamps::Light(const std::function<bool(int)>& isLit) {
  for (int i = 0; i < std::ssize(m_view.m_allLampImages); ++i) {
    m_view.m_allLampImages[i]->sprite = m_view.m_allLampSprites[(i % 3 != 0) + 2 * isLit(i)];
  }
}

void WheelLamps::Alternate() {
  const auto show = [this](float phase) {
    // At exactly 2 neither half would match and the whole ring would go dark, so that value is
    // passed over.
    if (phase < 2) Light([&](int lamp) { return lamp % 2 == static_cast<int>(phase); });
  };
  tween::Value(*this, 0, 2, 1, show)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever)
      .SetId(kLampTweenerId);
}

void WheelLamps::LightAll() {
  tween::KillById(kLampTweenerId);
  Light([](int) { return true; });
}

void WheelLamps::Chase(float rotation) {
  const int count = std::ssize(m_view.m_allLampImages);
  // A rotation of -30 gives 30 clockwise, which at 15 degrees a lamp makes lamp 2 the head: 2, 8,
  // 14 and 20 light up.
  const float clockwise = 360 - (rotation - 360 * std::floor(rotation / 360));
  const int head = static_cast<int>(clockwise / (360 / count) + 0.5f) % count;
  Light([&](int lamp) { return (lamp - head) % kChaseSpacing == 0; });
}

void WheelLamps::Blink() {
  const auto show = [this](float step) {
    Light([&](int) { return static_cast<int>(step) % 2 == 1; });
  };
  tween::Value(*this, 0, kBlinkSteps, kBlinkSeconds, show).SetEase(Ease::Linear);
}

}  // namespace patience
