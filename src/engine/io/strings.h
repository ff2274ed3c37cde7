#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Splitting, number parsing and placeholders. Nothing here depends on the locale or throws.

namespace patience {

/// Keeps empty pieces: "a,," gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
/// Changes only the letters A to Z.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// A whole decimal number with an optional sign and blanks around it; nothing when out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// The pieces of a list as numbers; nothing when one of them is none.
std::optional<std::vector<int>> ParseInts(std::string_view text, char separator);
/// A finite decimal number.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Truncates toward zero, holding the result within an int's range; not-a-number gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
/// The sum, held within an int's range.
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

/// The characters of UTF-8 text, each as its own bytes; a stray byte is one character.
std::vector<std::string> Utf8Characters(std::string_view text);
/// The code points of UTF-8 text; a stray byte is U+FFFD.
std::u32string Utf8Decode(std::string_view text);

/// Replaces "{0}", "{1}", ... by the values. Any other braces stay as they are.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> values);

/// `FillPlaceholders` for any printable values; for formats that come from data.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
  return FillPlaceholders(format, std::vector<std::string>{fmt::to_string(values)...});
}

}  // namespace patience
