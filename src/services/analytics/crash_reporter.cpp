/*
 * Listens to the console and turns an exception into an analytics event followed by a delayed
 * quit. `HandleLog` passes each message through a chain of checks: kind, repetition, remote
 * switch, ignore lists, discard list. What passes them all goes to `Report`, which also remembers
 * it for the repetition check. The lists are comma-separated prefixes, matched by `StartsWith`.
 */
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

// The built-in value of "CrashIgnores": with it, an exception whose trace starts in the JSON
// reader is neither reported nor ends the app.
constexpr std::string_view kJsonReaderPrefix = "nlohmann::";

bool IsListed(std::string_view remoteKey, std::string_view builtIn, std::string_view text) {
  return CrashReporter::StartsWith(VoAppConfig::GetGameFunctionSettingString(remoteKey, builtIn),
                                   text);
}

// The trace from its first function's qualified name on. Its first line is "name +offset (file)",
// and the name of a function template begins with the return type, as the reader's do: "void
// nlohmann::detail::from_json<...>(...)", "bool nlohmann::detail::json_sax_dom_parser<...>...".
std::string_view FromFirstName(std::string_view trace) {
  const std::string_view first = trace.substr(0, trace.find('\n'));
  const size_t offset = first.rfind(" +0x");
  if (offset == std::string_view::npos) return trace;
  // The difference of the pointers is valid only because the shortened name is a view into the
  // trace itself. For "void nlohmann::f<int>() +0x1c (lib)" it is 5, the length of "void ", so the
  // result starts at "nlohmann::" and the prefix matches.
  return trace.substr(WithoutReturnType(first.substr(0, offset)).data() - trace.data());
}

// A prefix of the trace matches as it stands, or from the first name on.
bool IsTraceListed(std::string_view remoteKey, std::string_view builtIn, std::string_view trace) {
  const std::string prefixes = VoAppConfig::GetGameFunctionSettingString(remoteKey, builtIn);
  return CrashReporter::StartsWith(prefixes, trace) ||
         CrashReporter::StartsWith(prefixes, FromFirstName(trace));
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
  // Disables the component before quitting, so that exceptions thrown during the shutdown start no
  // further report.
  OnQuit();
  Application::Quit();
}

void CrashReporter::HandleLog(const std::string& logString, const std::string& stackTrace,
                              LogType type) {
  if (type != LogType::Exception || stackTrace.empty()) return;
  // Compares with the last reported exception, so one that is thrown again every frame sends one
  // event and schedules one quit.
  if (logString == _logString && stackTrace == _stackTrace) return;
  // Comes before the settings are asked, so test devices also record exceptions that are ignored
  // or discarded below.
  if (WnJni_Android::IsTestOn("DebuggerLog")) SendTestData(logString, stackTrace);
  if (!VoAppConfig::GetGameFunctionSettingBool("CrashReportOn", true) ||
      IsListed("CrashExceptionIgnores", "", logString) ||
      IsTraceListed("CrashIgnores", kJsonReaderPrefix, stackTrace)) {
    return;
  }
  // A discarded exception is kept out of analytics but still ends the app, whereas an ignored one
  // has returned above and lets it run on.
  if (!IsTraceListed("CrashDiscards", "", stackTrace)) Report(logString, stackTrace);
  After(VoAppConfig::GetGameFunctionSettingFloat("CrashDelay", ExitDelay), [this] { QuitApp(); });
}

void CrashReporter::Report(const std::string& logString, const std::string& stackTrace) {
  _logString = logString;
  // Kept in full, before the lines are cut, because `HandleLog` compares it with a full trace.
  _stackTrace = stackTrace;
  auto lines = Split(stackTrace, '\n');
  const int limit = VoAppConfig::GetGameFunctionSettingInt("CrashLines", CrashLines);
  // A limit of 0 or less keeps the whole trace. With the built-in 9, a trace of 12 lines loses its
  // last 3.
  if (limit > 0 && std::ssize(lines) > limit) lines.resize(limit);
  TsSta::OnEvent(VoAppConfig::GetGameFunctionSettingInt("CrashId", CrashReportId), TsSta::kNoLevel,
                 JsonHelper::ToJson(Describe(logString, "trace", Join(lines, "\n"))));
}

bool CrashReporter::StartsWith(std::string_view configStr, std::string_view message) {
  return std::ranges::any_of(Split(configStr, ','), [&](const std::string& prefix) {
    // Every text starts with the empty prefix, so without the first test an empty list or a stray
    // comma would match everything.
    return !prefix.empty() && message.starts_with(prefix);
  });
}

}  // namespace patience
