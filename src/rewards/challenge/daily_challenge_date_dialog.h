#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The banner with the date of the challenge being played.
// TODO: all of it.
class DailyChallengeDateDialog final : public Component {
 public:
  void ForceClose() {}
};

}  // namespace patience
