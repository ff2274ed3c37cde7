#include "engine/core/console.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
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

  std::vector<StackFrame> Frames() const {
    std::vector<StackFrame> frames;
    for (int i = std::ranges::find(addresses, first) - addresses.begin(); i < depth; ++i) {
      Dl_info info{};
      if (!dladdr(addresses[i], &info)) continue;
      const auto* start = static_cast<char*>(info.dli_sname ? info.dli_saddr : info.dli_fbase);
      frames.push_back({std::filesystem::path(info.dli_fname).filename(),
                        info.dli_sname ? Demangle(info.dli_sname) : "?",
                        static_cast<int>(static_cast<char*>(addresses[i]) - start)});
    }
    return frames;
  }
};

thread_local Backtrace t_lastThrow;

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
  const std::string trace = Describe(t_lastThrow.Frames());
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
  return trace.Frames();
}

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : symbol;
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
