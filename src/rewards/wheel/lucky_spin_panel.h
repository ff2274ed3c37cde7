#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The lucky wheel.
// TODO: all of it.
class LuckySpinPanel final : public Component {
 public:
  Action closeCallback;
};

}  // namespace patience
