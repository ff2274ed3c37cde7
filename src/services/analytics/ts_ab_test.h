#pragma once

#include <string_view>

#include "data/storage/json_data.h"
#include "engine/core/event.h"
#include "engine/core/run_static.h"

namespace patience {

/// Passes on the A/B code that the host announces.
struct TsABTest {
  using ABIsDefindCallback = Event<int>;
  static inline RunStatic<ABIsDefindCallback> eventReady;

  static void OnABDataDidChange(std::string_view key, const JsonData& data);
};

}  // namespace patience
