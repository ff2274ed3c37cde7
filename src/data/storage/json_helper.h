#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/storage/json_data.h"

namespace patience {

/// Typed reads that never fail: a missing member, a null or a value of another kind answers the
/// caller's default. Numbers of any kind convert, truncating toward zero.
struct JsonHelper {
  /// The most nesting, the most members and array items in all, and the most members of one
  /// object, of a text that `ToObject` reads.
  static constexpr int kMaxDepth = 128;
  static constexpr int kMaxValues = 20'000;
  static constexpr int kMaxMembers = 1'000;

  static bool ContainsKey(const JsonData& data, std::string_view key);
  /// The member, or null.
  static const JsonData& GetJsonData(const JsonData& data, std::string_view key);

  static std::string GetString(const JsonData& data, std::string_view key,
                               std::string_view defaults = "");
  /// For a text whose absence differs from "".
  static std::optional<std::string> FindString(const JsonData& data, std::string_view key);
  static bool GetBool(const JsonData& data, std::string_view key, bool defaults = false);
  /// Without a key (`std::nullopt`), reads `data` itself.
  static int GetInt(const JsonData& data, std::optional<std::string_view> key, int defaults = 0);
  static std::int64_t GetLong(const JsonData& data, std::string_view key,
                              std::int64_t defaults = 0);
  static double GetDouble(const JsonData& data, std::string_view key, double defaults = 0);
  static float GetFloat(const JsonData& data, std::string_view key, float defaults = 0);

  /// The elements of an array; none for any other value.
  static std::span<const JsonData> Elements(const JsonData& data);
  /// Whether the value is a whole number within an int's range.
  static bool IsInt(const JsonData& data);

  /// Whether the text is enclosed in {} or [], or is blank.
  static bool RoughValidation(std::string_view json);
  /// The object or array in the text, else null; also for one beyond the bounds above.
  static JsonData ToObject(std::string_view json);
  /// The value's text, without blanks. Bytes that are not UTF-8 are replaced.
  static std::string ToJson(const JsonData& data);
  /// The text of an object whose members are all texts.
  static std::string ObjectText(
      std::initializer_list<std::pair<std::string_view, std::string_view>> members);
};

}  // namespace patience
