/*
 * Forwards the login query, friend requests and events to the host through `kNativeSocial`. It
 * keeps no state, and only the login query returns an answer directly.
 */
#include "services/analytics/ts_facebook.h"

#include "services/bridge/native_class.h"

namespace patience {

bool TsFacebook_Android::IsLogin() { return kNativeSocial.Call<bool>("isLogin"); }

void TsFacebook_Android::FetchFriends(int limits, std::string_view param) {
  kNativeSocial.Call("fetchFriends", limits, param);
}

void TsFacebook_Android::LogEvent(std::string_view eventId, std::string_view paramsJson) {
  kNativeSocial.Call("logEvent", eventId, paramsJson);
}

}  // namespace patience
