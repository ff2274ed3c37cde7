#pragma once

#include <string>
#include <string_view>

#include "engine/core/console.h"
#include "engine/scene/component.h"

namespace patience {

/// Reports an uncaught exception to analytics, once, and quits the app shortly after. Remote
/// settings switch this off or exempt exceptions by the start of their message or trace.
class CrashReporter : public Component {
 public:
  static constexpr int CrashReportId = 1000;
  static constexpr int CrashLines = 9;
  static constexpr float ExitDelay = 0.8f;

  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
  void QuitApp();
  /// Whether `message` begins with one of the comma-separated, non-empty prefixes.
  static bool StartsWith(std::string_view configStr, std::string_view message);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override;

  void Report(const std::string& logString, const std::string& stackTrace);

  // Of the exception that was reported last.
  std::string _logString;
  std::string _stackTrace;
};

}  // namespace patience
