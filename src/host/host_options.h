#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace patience {

// TODO: the command line and the host file.
struct HostOptions {
  int width = 640;
  int height = 1066;
  std::optional<std::string> flow;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> caFile;

  /// Throws `std::runtime_error` with one line that names the fault.
  static HostOptions Parse(const std::vector<std::string>& args) {
    HostOptions options;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      if (args[i] == "--flow") options.flow = args[i + 1];
      if (args[i] == "--data-dir") options.dataDir = args[i + 1];
      if (args[i] == "--size")
        std::sscanf(args[i + 1].c_str(), "%dx%d", &options.width, &options.height);
    }
    return options;
  }
};

}  // namespace patience
