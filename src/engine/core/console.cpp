#include "engine/core/console.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <span>

namespace patience {
namespace {

struct Backtrace {
  std::array<void*, 32> addresses{};
  int depth = 0;
  void* first = nullptr;  // the frames inside this one did the capturing

  void Capture(void* from) {
    depth = backtrace(addresses.data(), addresses.size());
    first = from;
  }

  std::vector<StackFrame> Frames(SymbolTable* symbols) const {
    std::vector<StackFrame> frames;
    for (int i = std::ranges::find(addresses, first) - addresses.begin(); i < depth; ++i) {
      // Each is a return address, which lies past the end of a function whose last act is a call
      // that never returns, such as a throw: the call itself is one byte before it.
      const auto address = reinterpret_cast<std::uintptr_t>(addresses[i]);
      Dl_info info{};
      if (!dladdr(reinterpret_cast<void*>(address - 1), &info)) continue;
      auto symbol = symbols ? symbols->Find(address - 1) : std::nullopt;
      if (!symbol && info.dli_sname) {
        symbol =
            SymbolTable::Symbol{info.dli_sname, reinterpret_cast<std::uintptr_t>(info.dli_saddr)};
      }
      const auto start = symbol ? symbol->start : reinterpret_cast<std::uintptr_t>(info.dli_fbase);
      frames.push_back({std::filesystem::path(info.dli_fname).filename(),
                        symbol ? Demangle(symbol->name.c_str()) : "?",
                        static_cast<int>(address - start)});
    }
    return frames;
  }
};

thread_local Backtrace t_lastThrow;

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Marks the characters that belong to operators' names, whose brackets open and close nothing
// and whose blanks end nothing: "operator<", "operator()", "operator< <int>", "operator new",
// "operator std::string".
std::vector<bool> OperatorNames(std::string_view function) {
  constexpr std::string_view kWord = "operator";
  // The longer of two spellings that begin alike comes first.
  static constexpr std::array<std::string_view, 39> kSpellings{
      "->*", "<<=", ">>=", "<=>", "()", "[]", "->", "<<", ">>", "<=", ">=", "==", "!=",
      "&&",  "||",  "++",  "--",  "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", "<",
      ">",   "+",   "-",   "*",   "/",  "%",  "^",  "&",  "|",  "~",  "!",  "=",  ","};
  std::vector<bool> marked(function.size());
  for (size_t at = function.find(kWord); at != std::string_view::npos;
       at = function.find(kWord, at + 1)) {
    const size_t end = at + kWord.size();
    const std::string_view rest = function.substr(end);
    if ((at > 0 && IsWordCharacter(function[at - 1])) || rest.empty() || IsWordCharacter(rest[0])) {
      continue;
    }
    const auto* spelling = std::ranges::find_if(
        kSpellings, [&](std::string_view spelling) { return rest.starts_with(spelling); });
    size_t length = spelling != kSpellings.end() ? spelling->size() : rest[0] == ' ' ? 1 : 0;
    // "operator< <int>" keeps its template's bracket apart from the name's.
    if (length > 0 && rest.substr(length).starts_with(" <") && rest[length - 1] == '<') ++length;
    std::fill_n(marked.begin() + end, length, true);
  }
  return marked;
}

std::string Describe(const std::vector<StackFrame>& frames) {
  std::string text;
  for (const auto& frame : frames) {
    text += fmt::format("{} +{:#x} ({})\n", frame.function, frame.offset, frame.file);
  }
  return text;
}

}  // namespace

void Console::Error(const std::string& text) {
  Write(LogType::Error, text, Describe(CaptureStack()));
}

void Console::Write(LogType type, const std::string& text, const std::string& stackTrace) {
  static constexpr std::array kLabels{"error", "warning", "info", "exception"};
  const std::string line = fmt::format("[{}] {}\n{}", kLabels[static_cast<int>(type)], text,
                                       type == LogType::Exception ? stackTrace : "");
  std::fputs(line.c_str(), stderr);

  // What a listener logs, or throws, is not fed back to the listeners.
  static bool publishing = false;
  if (std::exchange(publishing, true)) return;
  Protect([&] { eventMessage->Raise(text, stackTrace, type); });
  publishing = false;
}

void Console::PublishCurrentException() {
  const std::string trace = Describe(t_lastThrow.Frames(*s_symbols));
  std::string text = Demangle(abi::__cxa_current_exception_type()->name());
  try {
    throw;
  } catch (const std::exception& error) {
    text += fmt::format(": {}", error.what());
  } catch (...) {
  }
  Write(LogType::Exception, text, trace);
}

[[gnu::noinline]] std::vector<StackFrame> CaptureStack() {
  Backtrace trace;
  trace.Capture(__builtin_return_address(0));
  return trace.Frames(*Console::s_symbols);
}

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : symbol;
}

std::string_view WithoutReturnType(std::string_view function) {
  // The parameters are the last brackets: only a member's qualifiers follow them. From there, walk
  // back over the parameters and the qualified name to the blank that ends the return type.
  const size_t parameters = function.rfind(')');
  if (parameters == std::string_view::npos) return function;
  const std::vector<bool> operators = OperatorNames(function);
  int depth = 0;
  for (size_t at = parameters + 1; at-- > 0;) {
    if (operators[at]) continue;
    const char c = function[at];
    if (c == ')' || c == '>' || c == ']' || c == '}') ++depth;
    if (c == '(' || c == '<' || c == '[' || c == '{') --depth;
    if (depth < 0) return function;  // brackets that this reading does not understand
    if (c == ' ' && depth == 0) {
      // A function that returns a pointer or reference to a function or array is named inside
      // its return type's brackets: "void (*a::f<int>())(int)".
      const std::string_view name = function.substr(at + 1);
      const size_t declarator = name.find_first_not_of("*&", 1);
      return name.starts_with('(') && declarator > 1 && declarator != std::string_view::npos
                 ? name.substr(declarator)
                 : name;
    }
  }
  return function;
}

}  // namespace patience

// By the time an exception is caught its stack is unwound, so every throw passes through here,
// also those of the standard library, and notes where it came from.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type,
                                        void (*destroy)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  patience::t_lastThrow.Capture(__builtin_return_address(0));
  next(exception, type, destroy);
  std::abort();
}
