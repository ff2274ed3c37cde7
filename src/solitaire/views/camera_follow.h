#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Keeps its node over another. On a portrait screen it also makes the main camera's size measure
/// the screen's width in place of its height.
class CameraFollow final : public Component {
 public:
  Ref<Node> player;
  bool follow = true;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

}  // namespace patience
