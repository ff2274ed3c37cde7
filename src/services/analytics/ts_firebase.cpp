/*
 * Hands an event's id and its parameters, already in JSON, to the host through `kNativeEventLog`.
 */
#include "services/analytics/ts_firebase.h"

#include "services/bridge/native_class.h"

namespace patience {

void TsFirebase_Android::AnalyticsLogEvent(std::string_view eventId, std::string_view paramsJson) {
  kNativeEventLog.Call("analyticsLogEvent", eventId, paramsJson);
}

}  // namespace patience
