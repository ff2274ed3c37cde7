#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The chests that the server holds for a returning player.
// TODO: all of it.
class RetainBonusChestDialog final : public Component {
 public:
  Action closeCallback;
};

}  // namespace patience
