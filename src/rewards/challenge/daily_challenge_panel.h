#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The calendar of the daily challenge.
// TODO: all of it.
class DailyChallengePanel final : public Component {
 public:
  bool backFromGame = false;
};

}  // namespace patience
