/*
 * Reads the integer under "data" in the host's message and raises `eventReady` with it, storing
 * nothing.
 */
#include "services/analytics/ts_ab_test.h"

#include "data/storage/json_helper.h"

namespace patience {

void TsABTest::OnABDataDidChange(std::string_view /*key*/, const JsonData& data) {
  eventReady->Raise(JsonHelper::GetInt(data, "data"));
}

}  // namespace patience
