/*
 * Turns a typed C++ call into a call of a host method by name: the arguments are boxed into
 * NativeValue, and the answer is unboxed into the type the caller asks for.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "engine/io/native_classes.h"
#include "engine/io/native_port.h"
#include "engine/services.h"

namespace patience {

/// A class of the host, whose static methods the facades call. A failed call throws, and so does
/// an answer of another type than `Result`.
class NativeClass {
 public:
  constexpr explicit NativeClass(std::string_view name) : m_name(name) {}

  // `Result` must be exactly the type the host answers with, since std::get does not convert:
  // Call<float> throws if the answer holds a double. With void, the answer is dropped.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const {
    [[maybe_unused]] NativeValue answer = Native().Call(m_name, method, {Box(args)...});
    if constexpr (std::is_same_v<Result, std::string>) {
      // Only a string may be missing: null becomes "", while for other result types it throws.
      if (std::holds_alternative<std::monostate>(answer)) return "";
    }
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(answer));
  }

 private:
  template <class T>
  static NativeValue Box(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // An empty optional is sent as an empty value, which keeps it distinct from "".
      return value ? NativeValue(*value) : NativeValue();
    } else {
      return value;
    }
  }

  // A view, not a copy, so the name must outlive this object.
  std::string_view m_name;
};

inline constexpr NativeClass kNativeDevice{native_classes::kDevice};
inline constexpr NativeClass kNativeGameShow{native_classes::kGameShow};
inline constexpr NativeClass kNativeAnalytics{native_classes::kAnalytics};
inline constexpr NativeClass kNativeAppConfig{native_classes::kAppConfig};
inline constexpr NativeClass kNativeEventLog{native_classes::kEventLog};
inline constexpr NativeClass kNativeSocial{native_classes::kSocial};
inline constexpr NativeClass kNativeAttribution{native_classes::kAttribution};
inline constexpr NativeClass kNativeShare{native_classes::kShare};

}  // namespace patience
