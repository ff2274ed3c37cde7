/*
 * Works out the view from the main camera at each call, so a moved camera counts at once. The
 * height is fixed in world units and the width follows the screen's shape.
 */
#include "engine/scene/camera.h"

#include "engine/scene/node.h"
#include "engine/services.h"

namespace patience {
namespace {

RunStatic<Ref<Camera>> g_main;

}  // namespace

void Camera::OnCreate() { g_main = this; }

Camera* Camera::Main() { return g_main->Get(); }

float Camera::Aspect() { return Screen::Size().x / Screen::Size().y; }

bool Camera::Shows(int layer) {
  const Camera* main = Main();
  return main ? main->cullingMask >> layer & 1 : layer != kHiddenLayer;
}

Rect Camera::View() {
  const Camera* main = Main();
  const float height = 2 * (main ? main->orthographicSize : kDefaultHalfHeight);
  return Rect::Around(main ? main->node().Position() : Vec2{0, 0}, {height * Aspect(), height});
}

Affine Camera::WorldToScreenMap() {
  const Rect view = View();
  const float pixelsPerUnit = Screen::Size().y / view.height;
  // Sends the view's lower left corner to pixel (0, 0). On a screen 640 pixels high, the default
  // view gives 100 pixels per unit.
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, -view.Min() * pixelsPerUnit};
}

}  // namespace patience
