#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The Solitaire statistics.
// TODO: all of it.
class SolitaireDailyStatisticsDialog final : public Component {
 public:
  void SetShowHistoryData() {}
};

}  // namespace patience
