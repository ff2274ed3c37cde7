#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Opens the star box after a win.
// TODO: all of it.
class StarBoxRewardDialog final : public Component {
 public:
  void ShowBox(Vec2 /*startPosition*/, Action closeCallBack) { CallOnce(closeCallBack); }
};

}  // namespace patience
