/*
 * Canvas and Mask change the DrawState handed to them, one its order and the other its clip, which
 * can only shrink; CanvasScaler sizes and scales its root from the screen and the camera's view.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/draw/scene_walk.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace patience {

void Canvas::Modify(DrawState& state) const {
  if (overrideSorting) state.order = {sortingLayer, sortingOrder};
}

float CanvasScaler::PixelsPerUnit() {
  const Vec2 fit = Screen::Size() / kReferenceSize;
  return std::min(fit.x, fit.y);
}

void CanvasScaler::OnLayout() {
  const Vec2 fit = Screen::Size() / referenceResolution;
  // A screen of 1280 by 1066 has a fit of 2 by 1, so match is 1 and the canvas becomes 1280 by
  // 1066 units, wider than the reference.
  const float match = matchWidthOrHeight.value_or(fit.y < fit.x ? 1 : 0);
  const Rect view = Camera::View();
  node().sizeDelta = Screen::Size() / (std::pow(fit.x, 1 - match) * std::pow(fit.y, match));
  node().SetScale(view.height / node().sizeDelta.y);
  node().anchoredPosition = view.Center();
}

void Mask::Modify(DrawState& state) const {
  state.clip = state.clip.Intersection(state.toScreen.Bounds(state.rect));
}

Node& AddRootCanvas(std::string name, SortingLayer layer, int order) {
  Node& root = Scene::AddRoot(std::move(name));
  root.Add<Canvas>(layer, order);
  root.Add<CanvasScaler>();
  root.Layout();
  return root;
}

}  // namespace patience
