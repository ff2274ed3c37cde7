/*
 * Appends one line per logged call to a file in the data folder: the line is built and cut to
 * length, a file that would grow too large is renamed, and then the line is written. A failure is
 * not reported to the caller.
 */
#include "host/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/services.h"

namespace patience {
namespace {

constexpr std::size_t kMaxLineBytes = 8 << 10;

struct Describe {
  std::string operator()(std::monostate) const { return "null"; }
  // The debug format quotes and escapes, so a line break in a text cannot split the entry.
  std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
  std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

void EventLog::Write(std::string_view method, const std::vector<NativeValue>& args) {
  if (Application::DataFolder().empty()) return;
  const DateTime now = DateTime::Now();
  std::string line = fmt::format("{}T{:02}:{:02}:{:02} {}", now.DateText(), now.Hour(),
                                 now.Minute(), now.Second(), method);
  for (const NativeValue& arg : args) line += ' ' + std::visit(Describe{}, arg);
  // Cut before the break is added, so even an overlong line ends in one.
  line = line.substr(0, kMaxLineBytes) + '\n';

  const auto file = Application::DataFolder() / kFileName;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A file that does not exist yet sets error and is not renamed.
  if (!error && size + line.size() > kMaxFileBytes) {
    std::filesystem::rename(file, file.string() + ".old", error);
    if (error) return;
  }
  // Only to a file: opening a pipe that nobody reads would wait for ever.
  const int log = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (log < 0) return;
  if (struct stat kind{}; fstat(log, &kind) == 0 && S_ISREG(kind.st_mode)) {
    [[maybe_unused]] const auto written = write(log, line.data(), line.size());
  }
  close(log);
}

}  // namespace patience
