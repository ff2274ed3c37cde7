#include "shell/widgets/floats_over_cards.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace patience {

std::optional<float> FloatsOverCards::TopOver(float left, float right) {
  std::optional<float> highest;
  for (const auto& marked : *s_all) {
    if (!marked || !marked->node().IsActive() || !Camera::Shows(marked->node().layer)) continue;
    // At its own full size, so that the columns make room once for what eases in, not at each of
    // its steps. A parent that has shrunk it away takes it out.
    const Node& node = marked->node();
    const Rect local = node.LocalRect();
    const Vec2 at = node.LocalPosition();
    if (!node.Parent()) continue;
    const Rect world =
        node.Parent()->LocalToWorld().Bounds(Rect::Between(local.Min() + at, local.Max() + at));
    if (world.IsEmpty()) continue;
    const Vec2 low = Camera::WorldToScreen(world.Min()), high = Camera::WorldToScreen(world.Max());
    if (high.x <= left || low.x >= right) continue;
    highest = std::max(highest.value_or(high.y), high.y);
  }
  return highest;
}

void FloatsOverCards::OnDestroy() {
  std::erase_if(*s_all, [this](const Ref<FloatsOverCards>& listed) {
    return !listed || listed.Get() == this;
  });
}

}  // namespace patience
