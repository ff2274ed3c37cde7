// The pieces of Spider's stored texts: saved games, deal lists and replay scripts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace patience::Spider {

// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// For a list whose separator also closes its last item; the empty text has no items.
std::vector<std::string_view> SplitItems(std::string_view text, char terminator);

std::string_view Trimmed(std::string_view text);

// A decimal integer and nothing else but white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<int> ParseInt(std::string_view text, int min, int max);

}  // namespace patience::Spider
