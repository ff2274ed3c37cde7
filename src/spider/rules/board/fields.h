// The pieces of Spider's stored texts: saved games, guide tables and replay scripts.
#pragma once

#include "engine/io/strings.h"

namespace patience::Spider {

// For a list whose separator also closes its last item; the empty text has no items.
inline std::vector<std::string> SplitItems(std::string_view text, char terminator) {
  auto items = Split(text, terminator);
  if (items.back().empty()) items.pop_back();
  return items;
}

// None outside `min` to `max`, both included.
inline std::optional<int> ParseIntIn(std::string_view text, int min, int max) {
  const auto value = ParseInt(text);
  return value && *value >= min && *value <= max ? value : std::nullopt;
}

}  // namespace patience::Spider
