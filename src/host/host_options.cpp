#include "host/host_options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/io/strings.h"

namespace patience {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// The first of these environment variables that is set and not empty.
std::string FirstSet(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

// $HOME, else the account's home in the system's user database. A relative one would make the
// progress depend on the folder that the game is started from.
std::optional<fs::path> Home() {
  if (const fs::path home = FirstSet({"HOME"}); home.is_absolute()) return home;
  const passwd* account = getpwuid(getuid());
  if (account && account->pw_dir && fs::path(account->pw_dir).is_absolute()) return account->pw_dir;
  return std::nullopt;
}

std::optional<fs::path> UserFolder(const char* variable, const char* belowHome) {
  if (const fs::path base = FirstSet({variable}); base.is_absolute()) return base / "patience";
  const auto home = Home();
  if (!home) return std::nullopt;
  return *home / belowHome / "patience";
}

std::optional<fs::path> UsualDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

// A pipe or a device in the data folder could block the game for ever, or never end.
void RequireOnlyFiles(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // A link that leads nowhere is known not to exist; one that leads round in a circle is not
    // known at all.
    std::error_code lookError;
    const fs::file_status kind = entry->status(lookError);
    const bool known = fs::status_known(kind);
    if (known && (!fs::exists(kind) || fs::is_regular_file(kind) || fs::is_directory(kind))) {
      continue;
    }
    // Named as it lies in the folder, not as where a link leads.
    const std::string name = entry->path().lexically_relative(folder).string();
    throw std::runtime_error(
        known ? fmt::format("data folder {}: {} is not a regular file", folder.string(), name)
              : fmt::format("data folder {}: {} cannot be looked at: {}", folder.string(), name,
                            lookError.message()));
  }
}

glm::ivec2 ParseSize(const std::string& text) {
  const auto sides = ParseInts(text, 'x');
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  if (!sides || sides->size() != 2 || !std::ranges::all_of(*sides, fits)) {
    throw CLI::ValidationError("--size", fmt::format("{} is not WxH with sides from {} to {}", text,
                                                     kSmallestSide, kLargestSide));
  }
  return {sides->front(), sides->back()};
}

HostOptions::Flow ParseFlow(const std::string& text) {
  if (text == "modern") return HostOptions::Flow::Modern;
  if (text == "classic") return HostOptions::Flow::Classic;
  throw CLI::ValidationError("--flow", text + " is neither modern nor classic");
}

void AddOptions(CLI::App& app, HostOptions& options, std::optional<std::string>& hostFile) {
  const auto add = [&](const char* name, const char* valueName, const char* help,
                       const std::function<void(const std::string&)>& take) {
    // The parser gives an option the next word whatever it is: "--data-dir --help" would make a
    // folder of the help.
    const auto takeValue = [name, valueName, take](const std::string& text) {
      if (text.size() > 1 && text.starts_with('-')) {
        throw CLI::ValidationError(name,
                                   fmt::format("{} is another option, not {}", text, valueName));
      }
      take(text);
    };
    app.add_option_function<std::string>(name, takeValue, help)
        ->option_text(valueName)
        ->take_last();
  };
  add("--flow", "modern|classic",
      "modern: straight into Spider. classic: the home screen with Spider and Solitaire. "
      "The choice is kept.",
      [&](const std::string& text) { options.flow = ParseFlow(text); });
  add("--size", "WxH", "The screen's shape (default 640x1066, scaled to fit the display)",
      [&](const std::string& text) { options.screenSize = ParseSize(text); });
  add("--data-dir", "DIR", "Where progress is kept (default $XDG_DATA_HOME/patience)",
      [&](const std::string& text) {
        std::error_code error;
        const fs::file_status kind = fs::status(text, error);
        if (error == std::errc::filename_too_long) {
          throw CLI::ValidationError("--data-dir", "the name is longer than the system allows");
        }
        if (kind.type() == fs::file_type::none) {
          throw CLI::ValidationError(
              "--data-dir", fmt::format("{} cannot be looked at: {}", text, error.message()));
        }
        if (text.empty() || (fs::exists(kind) && !fs::is_directory(kind))) {
          throw CLI::ValidationError("--data-dir", text + " is not a folder");
        }
        options.dataDir = text;
      });
  add("--host", "FILE", "The host file (default $XDG_CONFIG_HOME/patience/host.json, if it exists)",
      [&](const std::string& text) { hostFile = text; });
  app.set_version_flag("--version", fmt::format("Patience {}", HostOptions::kVersion));
}

}  // namespace

HostOptions HostOptions::Parse(const std::vector<std::string>& args) {
  HostOptions options{.locale = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"})};
  std::optional<std::string> hostFile;
  if (const auto config = UserFolder("XDG_CONFIG_HOME", ".config")) {
    const fs::path usualHostFile = *config / "host.json";
    if (std::error_code ignored; fs::exists(usualHostFile, ignored)) hostFile = usualHostFile;
  }

  CLI::App app("Patience: Spider and Solitaire.", "patience");
  AddOptions(app, options, hostFile);
  app.allow_extras();  // they are refused below, in the order given
  try {
    app.parse(std::vector(args.rbegin(), args.rend()));  // the parser takes them from the back
    if (const auto extras = app.remaining(); !extras.empty()) {
      throw std::runtime_error(fmt::format("The following {} not expected: {}",
                                           extras.size() > 1 ? "arguments were" : "argument was",
                                           Join(extras, " ")));
    }
    if (hostFile) options.file = HostFile::Read(*hostFile);
    if (const auto folder = options.dataDir ? options.dataDir : UsualDataFolder()) {
      RequireOnlyFiles(*folder);
    }
  } catch (const CLI::Success& request) {
    std::ostringstream text;
    app.exit(request, text);
    options.printout = text.str();
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(ReplaceAll(fault.what(), "\n", " "));
  }
  return options;
}

fs::path HostOptions::DataFolder() const {
  if (dataDir) return *dataDir;
  if (auto folder = UsualDataFolder()) return *folder;
  throw std::runtime_error(
      "there is no home folder to keep the progress in: set HOME, or choose a folder with "
      "--data-dir");
}

}  // namespace patience
