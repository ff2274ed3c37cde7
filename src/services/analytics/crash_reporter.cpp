#include "services/analytics/crash_reporter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/config/vo_app_config.h"
#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "framework/diagnostics/debug_logger.h"
#include "services/analytics/ts_sta.h"
#include "services/bridge/wn_jni.h"

namespace patience {
namespace {

constexpr std::string_view kJsonReaderPrefix = "nlohmann::";

bool IsListed(std::string_view remoteKey, std::string_view builtIn, std::string_view text) {
  return CrashReporter::StartsWith(VoAppConfig::GetGameFunctionSettingString(remoteKey, builtIn),
                                   text);
}

JsonData Describe(const std::string& message, const char* traceName, const std::string& trace) {
  JsonData data = JsonData::object();
  if (!message.empty()) data["msg"] = message;
  data[traceName] = trace;
  return data;
}

void SendTestData(const std::string& message, const std::string& trace) {
  Halvo::DebugLogger::DumpStack();
  JsonData record{{"folder", "crash"}};
  if (TsSta::IsStarted()) record["appId"] = TsSta::GetAppId();
  record["data"] = Describe(message, "stackTrace", trace);
  TsSta::LogTestData(JsonHelper::ToJson(record));
}

}  // namespace

void CrashReporter::OnEnable() { Console::eventMessage->Add(this, &CrashReporter::HandleLog); }

void CrashReporter::OnDisable() { Console::eventMessage->RemoveAll(this); }

void CrashReporter::OnQuit() { SetEnabled(false); }

void CrashReporter::QuitApp() {
  OnQuit();
  Application::Quit();
}

void CrashReporter::HandleLog(const std::string& logString, const std::string& stackTrace,
                              LogType type) {
  if (type != LogType::Exception || stackTrace.empty()) return;
  if (logString == _logString && stackTrace == _stackTrace) return;
  if (WnJni_Android::IsTestOn("DebuggerLog")) SendTestData(logString, stackTrace);
  if (!VoAppConfig::GetGameFunctionSettingBool("CrashReportOn", true) ||
      IsListed("CrashExceptionIgnores", "", logString) ||
      IsListed("CrashIgnores", kJsonReaderPrefix, stackTrace)) {
    return;
  }
  if (!IsListed("CrashDiscards", "", stackTrace)) Report(logString, stackTrace);
  After(VoAppConfig::GetGameFunctionSettingFloat("CrashDelay", ExitDelay), [this] { QuitApp(); });
}

void CrashReporter::Report(const std::string& logString, const std::string& stackTrace) {
  _logString = logString;
  _stackTrace = stackTrace;
  auto lines = Split(stackTrace, '\n');
  const int limit = VoAppConfig::GetGameFunctionSettingInt("CrashLines", CrashLines);
  if (limit > 0 && std::ssize(lines) > limit) lines.resize(limit);
  TsSta::OnEvent(VoAppConfig::GetGameFunctionSettingInt("CrashId", CrashReportId), TsSta::kNoLevel,
                 JsonHelper::ToJson(Describe(logString, "trace", Join(lines, "\n"))));
}

bool CrashReporter::StartsWith(std::string_view configStr, std::string_view message) {
  return std::ranges::any_of(Split(configStr, ','), [&](const std::string& prefix) {
    return !prefix.empty() && message.starts_with(prefix);
  });
}

}  // namespace patience
