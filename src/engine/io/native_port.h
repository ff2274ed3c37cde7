#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace patience {

using NativeValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

struct NativeMessage {
  std::string name;
  std::string text;
};

/// The one door between the game and its host app: calls go out, messages come back.
class NativePort {
 public:
  virtual ~NativePort() = default;

  /// Calls a static method of a native class. Throws when the host has no such class or method.
  virtual NativeValue Call(std::string_view className, std::string_view method,
                           const std::vector<NativeValue>& args) = 0;

  /// The host's turn, at the start of every frame, also while the game is paused. Answers the
  /// messages to deliver now, in order.
  virtual std::vector<NativeMessage> Poll() = 0;
};

}  // namespace patience
