#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

/// Flies its node, an icon, along a straight line for half a second and then removes it.
class IconFlyLinerAni final : public Component {
 public:
  /// Between two points of the world.
  void SetCoinsFly(Vec2 startPos, Vec2 endPos);
  void stopFly();
  /// Sets the icon's alpha.
  void AlphaChage(float alpha);
  void FadeInOrOut(float /*from*/, float /*to*/, const std::string& /*easeType*/,
                   float /*changeTime*/, float /*delay*/) {}

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Vec2 p0{0, 0};
  Vec2 p3{0, 0};
  float t = 0;
  bool bFly = false;
};

/// One coin with that component.
Node& BuildFlyingIcon(Node& parent);

}  // namespace patience
