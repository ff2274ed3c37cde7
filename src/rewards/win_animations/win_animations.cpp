/*
 * Builds one prefab per act: a root with the events component, and under it a scaled canvas on
 * which a `WinShow` plays the act and reports its end.
 */
#include "rewards/win_animations/win_animations.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "gameflow/win/win_ani3d_events.h"
#include "rewards/win_animations/win_show.h"

namespace patience {
namespace {

Node& BuildWinAnimation(const choreography::Act& act, Node& parent) {
  Node& root = parent.AddChild("WinAnimation");
  auto& events = root.Add<WinAni3dEvents>();
  Node& stage = root.AddChild("Stage");
  // Makes the canvas's reference height span the camera's default full height, twice the half
  // height.
  stage.SetScale(2 * Camera::kDefaultHalfHeight / CanvasScaler::kReferenceSize.y);
  stage.Add<Canvas>(SortingLayer::Hud);
  stage.Add<WinShow>(act, events.Guard([&events] { events.OnAniFinished(); }));
  return root;
}

}  // namespace

std::vector<Prefab> WinAnimationTemplates() {
  std::vector<Prefab> templates;
  for (const auto& act : choreography::Acts()) {
    // Bound by reference, so the acts must outlive these templates.
    templates.emplace_back(std::bind_front(BuildWinAnimation, std::cref(act)));
  }
  return templates;
}

}  // namespace patience
