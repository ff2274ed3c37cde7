#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace patience {

/// A stretch of text in one style, or one inline icon.
struct TextRun {
  std::string text;
  std::string icon;  // "coin" for "#coin#"
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
};

/// Splits rich text at its tags. Whatever is not a known tag or icon stays as text.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace patience
