#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "framework/singleton.h"

namespace patience::Halvo {

/// Once started, copies the engine's log into a file and shows its errors on the screen.
class DebugLogger final : public TMonoSingleton<DebugLogger> {
 public:
  static constexpr std::string_view kAbsolutePath = "[Tools]/DebugLogger";
  static constexpr size_t MAX_DUMP_STACK_LINE = 6;

  /// An empty `dumpPath` means the data folder.
  void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
  /// Logs the calls that lead to the caller, as warnings.
  static void DumpStack();
  /// Adds one line to the screen, which keeps the last 21.
  static void SaveLog(const std::vector<std::string>& objs);
  static const std::deque<std::string>& ScreenLines() { return *m_Lines; }

 private:
  void HandleLog(const std::string& text, const std::string& stackTrace, LogType type);
  void OnFrame() override;
  void OnOverlay(DebugOverlay& overlay) override;

  static inline RunStatic<std::deque<std::string>> m_Lines;
  static inline RunStatic<std::deque<std::string>> m_WriteTxt;  // waiting for the file

  std::filesystem::path m_DumpPath;
  std::filesystem::path m_Outpath;
  bool m_Dump2Screen = true;
  bool m_Dump2File = true;
};

}  // namespace patience::Halvo
