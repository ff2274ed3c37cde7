#pragma once

#include <string_view>

namespace patience {

/// The host's social login, friends list and event log.
struct TsFacebook_Android {
  static bool IsLogin();
  /// The answer comes through `LxVeltaMessenger::eventPlatformFriends`.
  static void FetchFriends(int limits, std::string_view param);
  static void LogEvent(std::string_view eventId, std::string_view paramsJson);
};

struct TsFacebook : TsFacebook_Android {};

}  // namespace patience
