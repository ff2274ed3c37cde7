/*
 * Copies the player's position late each frame, while following.
 */
#include "solitaire/views/camera_follow.h"

#include "engine/scene/camera.h"

namespace patience {

void CameraFollow::OnCreate() {
  Camera* camera = Camera::Main();
  // An aspect of 0.5 doubles the size.
  if (camera && Camera::Aspect() < 1) camera->orthographicSize /= Camera::Aspect();
}

void CameraFollow::OnLateFrame() {
  if (follow && player) node().SetPosition(player->Position());
}

}  // namespace patience
