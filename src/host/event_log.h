#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/io/native_port.h"

namespace patience {

/// Where analytics, attribution and crash reports end: a file in the data folder, one call a line.
/// A full file replaces the one before it, so there are never more than two.
class EventLog {
 public:
  static constexpr const char* kFileName = "events.log";
  static constexpr std::uintmax_t kMaxFileBytes = 256 << 10;

  /// A line that cannot be written is lost, silently.
  static void Write(std::string_view method, const std::vector<NativeValue>& args);
};

}  // namespace patience
