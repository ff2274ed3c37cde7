/*
 * Sorts the engine's messages into a queue for the file and a short list for the screen.
 * `InitDebuggerLog` registers `HandleLog`, which fills both; `OnFrame` then appends the waiting
 * texts to the file, and `OnOverlay` draws the recent errors. Both containers are static, and
 * `SaveLog` can add to the screen's without an instance.
 */
#include "framework/diagnostics/debug_logger.h"

#include <fstream>

#include "engine/draw/painter.h"
#include "engine/services.h"
#include "framework/log.h"

namespace patience::Halvo {

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
  Log::i("Init[DebugLogger]");
  m_DumpPath = dumpPath.empty() ? Application::DataFolder() : std::filesystem::path(dumpPath);
  m_Dump2File = dump2File;
  m_Dump2Screen = dump2Screen;
  m_Outpath = m_DumpPath / "outLog.txt";
  Log::i("日志记录文件：" + m_Outpath.string());
  // Writing appends, so an earlier file has to go before the first line.
  if (dump2File) std::filesystem::remove(m_Outpath);
  if (dump2File || dump2Screen) Console::eventMessage->Add(this, &DebugLogger::HandleLog);
}

void DebugLogger::HandleLog(const std::string& text, const std::string& stackTrace, LogType type) {
  if (m_Dump2File) m_WriteTxt->push_back(text);
  if (type != LogType::Error && type != LogType::Exception) return;
  SaveLog({text});
  // The trace takes an entry of its own, so an error uses two of the 21.
  SaveLog({stackTrace});
}

void DebugLogger::SaveLog(const std::vector<std::string>& objs) {
  constexpr size_t kEarlierLines = 20;
  if (m_Lines->size() > kEarlierLines) m_Lines->pop_front();
  m_Lines->push_back(Join(objs, ", "));
}

void DebugLogger::OnFrame() {
  if (!m_Dump2File || m_WriteTxt->empty()) return;
  // What cannot be written waits for the next frame.
  std::ofstream file(m_Outpath, std::ios::app);
  while (!m_WriteTxt->empty() && file << m_WriteTxt->front() << std::endl) m_WriteTxt->pop_front();
}

void DebugLogger::OnOverlay(DebugOverlay& overlay) {
  constexpr float kFontSize = 14;
  constexpr float kRowHeight = 18;
  if (!m_Dump2Screen) return;
  float y = 0;
  for (const std::string& line : *m_Lines) {
    // A text with two line breaks takes three rows, 54 in all, and moves the next one down by as
    // much.
    const float height = kRowHeight * (1 + std::ranges::count(line, '\n'));
    overlay.Label({0, y, Screen::Size().x, height}, line, kFontSize, {1, 0, 0});
    y += height;
  }
}

void DebugLogger::DumpStack() {
  const auto frames = CaptureStack();
  std::string text;
  // Frame 0 is left out, so at most five frames, 1 to 5, are listed.
  for (size_t i = 1; i < std::min(frames.size(), MAX_DUMP_STACK_LINE); ++i) {
    text += Format("{0}: {1}() :[{2}]\n", frames[i].file, frames[i].function, frames[i].offset);
  }
  if (text.empty()) return;
  Log::w("********** BEGIN STACK **********");
  Log::w(text);
  Log::w("**********  END STACK **********");
}

}  // namespace patience::Halvo
