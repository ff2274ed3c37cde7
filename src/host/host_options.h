#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/host_file.h"

namespace patience {

/// How the game is to run: the command line, the host file and the environment.
struct HostOptions {
  enum class Flow { Modern, Classic };

  static constexpr const char* kVersion = "1.0.0";

  /// Reads all three, and stores nothing. `args` come without the program's name. Throws a
  /// `std::runtime_error` whose text, one line, names the fault.
  static HostOptions Parse(const std::vector<std::string>& args);

  /// `dataDir`, else the user's usual folder. Throws a `std::runtime_error`, one line, when there
  /// is neither, since the account has no home.
  std::filesystem::path DataFolder() const;

  /// The help or the version, if one was asked for: the program prints it and ends.
  std::optional<std::string> printout;
  std::optional<Flow> flow;  // unset: the game's own draw stands
  glm::ivec2 screenSize{640, 1066};
  std::optional<std::filesystem::path> dataDir;
  std::string locale;  // such as "pt_BR.UTF-8"
  HostFile file;
};

}  // namespace patience
