/*
 * Works out the state that a walk starts from and how each node changes the one it gets from its
 * parent. The top state maps the world to the screen and clips to it; entering a node then folds
 * in its placement, scale and opacity.
 */
#include "engine/draw/scene_walk.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace patience {

DrawState SceneWalk::Top(bool forPointer) {
  DrawState state{.toScreen = Camera::WorldToScreenMap(),
                  .clip = Rect::Between({0, 0}, Screen::Size()),
                  .forPointer = forPointer};
  state.magnification = Vec2(state.toScreen.xAxis.x);
  if (const Camera* camera = Camera::Main()) {
    state.toScreen.origin += camera->viewport.Min() * Screen::Size();
  }
  return state;
}

Node& SceneWalk::TopNode() { return Scene::Root(); }

DrawState SceneWalk::Enter(const Node& node, const DrawState& parent) {
  DrawState state = parent;
  // The copy would otherwise pass the parent's gradient on to its children.
  state.gradient.reset();
  state.toScreen = parent.toScreen * node.LocalToParent(parent.rect);
  state.magnification *= glm::abs(node.scale);
  state.rect = node.RectWithin(parent.rect);
  state.tint.a *= Clamp01(node.opacity);
  // Components come last, so they alter a state that already holds this node's own values.
  for (const auto& component : node.m_components) {
    if (component->m_running) component->Modify(state);
  }
  return state;
}

}  // namespace patience
