/*
 * Cuts text into views and reads numbers from them. No text is copied, so the pieces are valid
 * only as long as the caller's text is.
 */
#include "spider/rules/fields.h"

#include <charconv>

namespace patience::Spider {

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  // "a;b;" gives "a", "b" and, from the push after the loop, an empty last piece.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    fields.push_back(text.substr(0, end));
  }
  fields.push_back(text);
  return fields;
}

std::vector<std::string_view> SplitItems(std::string_view text, char terminator) {
  auto items = SplitFields(text, terminator);
  // At most one empty piece is dropped: "a//" keeps "a" and an empty item.
  if (items.back().empty()) items.pop_back();
  return items;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto result = std::from_chars(text.data(), end, value);
  // The ptr test rejects "12x"; ec rejects blank text, a leading plus and numbers beyond int.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view text, int min, int max) {
  const auto value = ParseInt(text);
  return value && *value >= min && *value <= max ? value : std::nullopt;
}

}  // namespace patience::Spider
