#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_static.h"

namespace patience {

enum class LogType { Error, Warning, Info, Exception };

/// The engine's log: every line goes to standard error and to the listeners of `eventMessage`.
class Console {
 public:
  static void Info(const std::string& text) { Write(LogType::Info, text, ""); }
  static void Warning(const std::string& text) { Write(LogType::Warning, text, ""); }
  static void Error(const std::string& text);
  static void Write(LogType type, const std::string& text, const std::string& stackTrace);

  /// Publishes the exception being handled as "type: what", with the stack of its throw.
  static void PublishCurrentException();

  /// (text, stack trace, type). Errors and exceptions carry a trace, one frame a line.
  static inline RunStatic<Event<const std::string&, const std::string&, LogType>> eventMessage;
};

/// Runs a callback of the game. An exception that leaves it is published, and the frame goes on.
template <class Fn>
void Protect(Fn&& callback) {
  try {
    callback();
  } catch (...) {
    Console::PublishCurrentException();
  }
}

struct StackFrame {
  std::string file;  // the program or library
  std::string function;
  int offset = 0;  // bytes into the function; the build keeps no line numbers
};

/// The calls that lead to the caller, innermost first, starting with the caller itself.
std::vector<StackFrame> CaptureStack();

/// A compiler's symbol or type name as it is written in source.
std::string Demangle(const char* symbol);

/// A demangled function's name from its qualified name on: the name of a function template begins
/// with its return type ("void a::f<int>()" gives "a::f<int>()"). A name without one is kept.
std::string_view WithoutReturnType(std::string_view function);

}  // namespace patience
