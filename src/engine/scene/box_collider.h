#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace patience {

/// A box in its node's space that points and other boxes can be tested against. The static
/// queries see only running colliders.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec2 boxSize = {1, 1}, Vec2 boxOffset = {0, 0})
      : size(boxSize), offset(boxOffset) {}

  Vec2 size;
  Vec2 offset;

  /// The upright rectangle around it, in the world.
  Rect Bounds() const;
  bool Contains(Vec2 world) const;
  bool Overlaps(const BoxCollider& other) const { return Bounds().Overlaps(other.Bounds()); }

  /// Those under a world point, topmost first: by the sorting order of the first sprite on or
  /// below their node, then by tree order.
  static std::vector<BoxCollider*> AllAt(Vec2 world);
  static BoxCollider* TopmostAt(Vec2 world);
  /// Those that overlap a world rectangle, in tree order.
  static std::vector<BoxCollider*> AllOverlapping(const Rect& world);
};

}  // namespace patience
