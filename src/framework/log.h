/*
 * Sends formatted messages to the console at three levels, each checked against one compile-time
 * threshold.
 */
#pragma once

#include <string>

#include "engine/core/console.h"
#include "engine/io/strings.h"

namespace patience::Halvo {

enum class LogLevel { None, Exception, Error, Warning, Normal, Max };

/// The game's leveled log. "{0}", "{1}", ... in a message take the further arguments.
struct Log {
  // The order of LogLevel decides: at Error, e prints, while w and i do nothing.
  static constexpr LogLevel m_LogLevel = LogLevel::Error;

  template <class... Args>
  static void i(const std::string& msg, const Args&... args) {
    // A call held back skips only the formatting; the caller's arguments are still evaluated.
    if (m_LogLevel >= LogLevel::Normal) Console::Info(Format(msg, args...));
  }
  template <class... Args>
  static void w(const std::string& msg, const Args&... args) {
    if (m_LogLevel >= LogLevel::Warning) Console::Warning(Format(msg, args...));
  }
  template <class... Args>
  static void e(const std::string& msg, const Args&... args) {
    if (m_LogLevel >= LogLevel::Error) Console::Error(Format(msg, args...));
  }
};

}  // namespace patience::Halvo
