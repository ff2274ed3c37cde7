#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_static.h"

namespace patience {

enum class LogType { Error, Warning, Info, Exception };

/// Names the function that holds an address of the program or of a library that it has loaded.
class SymbolTable {
 public:
  struct Symbol {
    std::string name;  // as the compiler wrote it
    std::uintptr_t start;
  };

  virtual ~SymbolTable() = default;
  virtual std::optional<Symbol> Find(std::uintptr_t address) = 0;
};

struct StackFrame {
  std::string file;  // the program or library
  std::string function;
  int offset = 0;  // bytes into the function; the build keeps no line numbers
};

/// The calls that lead to the caller, innermost first, starting with the caller itself.
std::vector<StackFrame> CaptureStack();

/// The engine's log: every line goes to standard error and to the listeners of `eventMessage`.
class Console {
 public:
  static void Info(const std::string& text) { Write(LogType::Info, text, ""); }
  static void Warning(const std::string& text) { Write(LogType::Warning, text, ""); }
  static void Error(const std::string& text);
  static void Write(LogType type, const std::string& text, const std::string& stackTrace);

  /// Publishes the exception being handled as "type: what", with the stack of its throw.
  static void PublishCurrentException();

  /// Where the traces of this run find their names. Without it they name only what a file
  /// exports, and so none of the functions of an unnamed namespace, no lambda and no static
  /// function: most of the places that throw.
  static void UseSymbols(SymbolTable& symbols) { s_symbols = &symbols; }

  /// (text, stack trace, type). Errors and exceptions carry a trace, one frame a line.
  static inline RunStatic<Event<const std::string&, const std::string&, LogType>> eventMessage;

 private:
  friend std::vector<StackFrame> CaptureStack();

  static inline RunStatic<SymbolTable*> s_symbols;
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

/// A compiler's symbol or type name as it is written in source.
std::string Demangle(const char* symbol);

/// A demangled function's name from its qualified name on: the name of a function template begins
/// with its return type ("void a::f<int>()" gives "a::f<int>()"). A name without one is kept.
std::string_view WithoutReturnType(std::string_view function);

}  // namespace patience
