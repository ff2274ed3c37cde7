/*
 * Text helpers that report bad input through their results. The number parsers share ParseNumber,
 * which trims and then insists on using up the whole text. Both UTF-8 walks step by the length
 * that FirstCharacter reports, so they cut a text at the same places.
 */
#include "engine/io/strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace patience {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // fails instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A stop before the end refuses "12px"; isfinite refuses "inf" and "nan", which from_chars
  // accepts for floating-point types.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

struct Character {
  char32_t code;
  std::size_t length;
};

// The text must not be empty. Malformed input gives a length of 1, so callers always move on and
// try again at the very next byte.
Character FirstCharacter(std::string_view text) {
  constexpr Character kStray{U'\uFFFD', 1};
  // Indexed by length in bytes. A smaller code was written with more bytes than it needs: C0 80
  // decodes to 0, below 0x80, and is stray.
  constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // 80 to BF only continue a character. The size test keeps callers from stepping past the end of
  // a text that is cut off inside one.
  if (lead < 0xC0 || lead >= 0xF8 || length > text.size()) return kStray;

  // The mask keeps the lead byte's payload, 0x0F for a length of 3. E2 82 AC gives 2, then 0x82,
  // then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kStray;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate) return kStray;
  return {code, length};
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto end = text.find(separator);
    // Without a further separator, end is npos and substr takes the whole rest, even when that is
    // empty.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty string is found at every position, so the loop below would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so "a" to "aa" turns "aba" into "aabaa" and
  // stops.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<std::vector<int>> ParseInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) {
    const auto number = ParseInt(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamped before the cast, because converting a double outside int's range is undefined.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::int64_t TruncateToInt64(double value) {
  // The largest double below 2^63, as doubles there lie 1024 apart. The largest int64 would itself
  // round up to 2^63, which does not fit.
  constexpr double kLargestThatFits = 0x1p63 - 1024;
  if (std::isnan(value)) return 0;
  return static_cast<std::int64_t>(std::clamp(value, -0x1p63, kLargestThatFits));
}

std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    const std::size_t length = FirstCharacter(text).length;
    characters.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

std::u32string Utf8Decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const Character character = FirstCharacter(text);
    codes += character.code;
    text.remove_prefix(character.length);
  }
  return codes;
}

std::string FillPlaceholders(std::string_view format, std::span<const std::string> values) {
  std::string text;
  while (!format.empty()) {
    if (format.front() == '{') {
      std::size_t index = 0;
      const char* end = format.data() + format.size();
      const auto [stop, error] = std::from_chars(format.data() + 1, end, index);
      if (error == std::errc{} && stop != end && *stop == '}' && index < values.size()) {
        // The value goes straight to the output and is not searched, so braces inside it stay as
        // they are.
        text += values[index];
        format = {stop + 1, end};
        continue;
      }
    }
    // Only this one character is passed over, so in "{{0}" the first brace is kept and "{0}" is
    // still replaced.
    text += format.front();
    format.remove_prefix(1);
  }
  return text;
}

}  // namespace patience
