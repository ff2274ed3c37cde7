#pragma once

#include <string_view>

namespace patience {

/// The host's event log.
struct TsFirebase_Android {
  static void AnalyticsLogEvent(std::string_view eventId, std::string_view paramsJson);
};

struct TsFirebase : TsFirebase_Android {
  /// How surely a dynamic link was meant for this device.
  enum class MatchType { None, Weak, Default, Unique };
};

}  // namespace patience
