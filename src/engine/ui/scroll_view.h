#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_area.h"

namespace patience {

/// Moves a content node behind its own rectangle, by drag and wheel, with inertia and a springy
/// overscroll. It does not cut the content off; a `Mask` does.
class ScrollView final : public PointerArea {
 public:
  explicit ScrollView(Node* scrolled = nullptr) : content(scrolled) {}

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  /// Raised with the normalised position, late in any frame in which the content has moved or
  /// changed its size, whoever did that.
  Event<Vec2> onValueChanged;

  /// From 0 to 1 on each axis, beyond while overscrolled; (0, 1) shows the top left.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  /// The player's next drag ends it.
  Tween TweenNormalizedPosition(Vec2 position, float duration);
  void StopMovement() { m_velocity = {0, 0}; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Wheel(const PointerEvent& event);
  void Coast(float delta);

  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Vec2 PointerInView(const PointerEvent& event) const;
  /// The content's anchored positions at normalised (1, 1) and (0, 0).
  Rect Range() const;

  Vec2 m_velocity{0, 0};
  std::optional<Vec2> m_grab;  // the content's position minus the pointer's, during a drag
  Rect m_reported;             // the content's position and size
};

}  // namespace patience
