#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/io/native_port.h"

namespace patience {

/// Which placeholder ads the host has.
enum class AdStock { None, Rewarded, All };

/// What a phone's host app and its services would answer; see docs/host.md.
struct HostFile {
  using Values = std::map<std::string, NativeValue, std::less<>>;

  /// The pages that the host opens by itself; empty where none is set.
  struct Addresses {
    std::string rate;
    std::string privacy;
    std::string siblingApp;
  };

  /// Throws a `std::runtime_error` whose text, one line, names the file's first fault.
  static HostFile Read(const std::filesystem::path& path);

  Values remote;   // each a bool, a double or a text
  Values answers;  // by native method, each of that method's result type
  std::set<std::string, std::less<>> switches;
  AdStock ads = AdStock::Rewarded;
  Addresses addresses;
  std::optional<std::filesystem::path> caFile;
};

}  // namespace patience
