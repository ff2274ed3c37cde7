#pragma once

#include <array>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

class Image;

/// The ring of lamps around a lucky wheel.
class WheelLamps final : public Component {
 public:
  static constexpr const char* kLampTweenerId = "lampAnimation";

  struct View {
    std::vector<Ref<Image>> m_allLampImages;  // clockwise from the top
    /// Every third lamp and the others: dark, then lit.
    std::array<Sprite, 4> m_allLampSprites;
  };

  explicit WheelLamps(View view) : m_view(std::move(view)) {}

  /// Odd and even lamps take turns, until `LightAll`.
  void Alternate();
  void LightAll();
  /// A few lights run round with a wheel at that rotation.
  void Chase(float rotation);
  /// All blink three times.
  void Blink();

 private:
  void Light(const std::function<bool(int lamp)>& isLit);

  View m_view;
};

}  // namespace patience
