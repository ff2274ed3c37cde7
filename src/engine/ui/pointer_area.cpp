/*
 * Finds the area under a screen point by walking the scene with the draw state of each node, so
 * that clipping and draw order decide what can be hit.
 */
#include "engine/ui/pointer_area.h"

#include "engine/draw/scene_walk.h"
#include "engine/scene/camera.h"

namespace patience {

PointerArea* PointerArea::At(Vec2 screen) {
  PointerArea* front = nullptr;
  DrawOrder frontOrder;
  SceneWalk::Run(true, [&](Node& node, const DrawState& state) {
    // On equal order the later node wins.
    if ((front && state.order < frontOrder) || !state.clip.Contains(screen)) return;
    auto* area = node.Get<PointerArea>();
    if (!area || !area->IsRunning() || node.IsDoomed() || !Camera::Shows(node.layer)) return;
    const Rect rect =
        Rect::Around(state.rect.Center(), glm::max(state.rect.Size(), area->minimumSize));
    // The point is taken into the node's own space, which a node scaled to nothing does not have.
    if (state.toScreen.Determinant() != 0 && rect.Contains(state.toScreen.Inverse()(screen))) {
      front = area;
      frontOrder = state.order;
    }
  });
  return front;
}

bool PointerArea::TakesPresses() const {
  return pressed.HasListeners() || released.HasListeners() || onClick.HasListeners();
}

}  // namespace patience
