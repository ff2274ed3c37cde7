#pragma once

#include "engine/ui/pointer_area.h"

namespace patience {

/// A pointer area that shows hover and press. It does so in the drawing only, so its node's scale
/// and colours stay the game's to animate. Its node's name is its name in the lab.
///
///     m_buttonClose->onClick.Add(this, &NameDialog::onClickClose);
class Button : public PointerArea {
 public:
  static constexpr float kSmallestHitSize = 64;

  Button() { minimumSize = Vec2(kSmallestHitSize); }

  /// When off, taps on it go nowhere.
  bool interactable = true;
  bool dimWhenNotInteractable = true;
  /// How strongly it swells and sinks: 1 for a button, less for a wide row, 0 for a backdrop.
  float feedback = 1;

  /// How much larger the pointer over it draws it, about its centre.
  float HoverScale() const;

 protected:
  /// Whether the pointer over it lifts it; not where a tap would change nothing.
  virtual bool Rises() const { return true; }
  bool TakesPresses() const override { return true; }
  bool IsInteractable() const override { return interactable; }
  void OnDisable() override;

 private:
  void OnPointerState(bool hovered, bool down) override;
  void Modify(DrawState& state) const override;
  /// From -1 (pressed) to 1 (hovered).
  float Lift() const;

  float m_liftFrom = 0;
  float m_liftTo = 0;
  double m_liftChangedAt = 0;
};

}  // namespace patience
