#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Today's Spider statistics.
// TODO: all of it.
class DailyStatisticsDialog final : public Component {
 public:
  bool bInGame = false;
};

}  // namespace patience
