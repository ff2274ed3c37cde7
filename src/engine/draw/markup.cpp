/*
 * Turns rich text into runs by reading it from the front with a stack of open styles. At each
 * position `ParseMarkup` tries an icon, then a tag through `ApplyTag`, and otherwise takes one
 * character as text. Each icon or accepted tag starts a new run with a copy of the top style.
 */
#include "engine/draw/markup.h"

#include <charconv>

#include "engine/io/strings.h"

namespace patience {
namespace {

struct InlineIcon {
  std::string_view tag;
  std::string_view name;
};
constexpr InlineIcon kIcons[] = {{"#coin#", "coin"}, {"#video#", "video"}, {"#star#", "star"},
                                 {"#exp#", "exp"},   {"#crown#", "crown"}, {"#icon#", "crown"}};

std::optional<Color> ParseColor(std::string_view text) {
  std::uint32_t value = 0;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  // Parsing must reach the very end, so "#12G456" is refused at the G.
  if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return {};
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

/// Applies what stands between "<" and ">" to the stack of open styles; false if it is no tag.
bool ApplyTag(std::string_view tag, std::vector<TextRun>& styles) {
  if (tag == "/color" || tag == "/size" || tag == "/b") {
    // The bottom style stays, so a stray closing tag is swallowed and `styles.back()` remains
    // valid. A closing tag ends the latest style whatever its kind: after "<b><size=20>", "</b>"
    // drops the size and leaves bold.
    if (styles.size() > 1) styles.pop_back();
    return true;
  }
  // Work on a copy, so a tag refused halfway leaves the stack as it was.
  TextRun style = styles.back();
  if (tag.starts_with("color=")) {
    if (!(style.color = ParseColor(tag.substr(6)))) return false;
  } else if (tag.starts_with("size=")) {
    constexpr float kLargestSize = 400;
    style.size = ParseFloat(tag.substr(5));
    if (!style.size || *style.size <= 0 || *style.size > kLargestSize) return false;
  } else if (tag == "b") {
    style.bold = true;
  } else {
    return false;
  }
  styles.push_back(style);
  return true;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
  std::vector<TextRun> styles(1), runs(1);
  while (!text.empty()) {
    const auto icon =
        std::ranges::find_if(kIcons, [&](auto known) { return text.starts_with(known.tag); });
    const size_t tagEnd = text.starts_with('<') ? text.find('>') : text.npos;
    if (icon != std::end(kIcons)) {
      runs.emplace_back(styles.back()).icon = icon->name;
      text.remove_prefix(icon->tag.size());
    } else if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1), styles)) {
      text.remove_prefix(tagEnd + 1);
    } else {
      // Only one character goes, so a tag inside a refused one is still found: in "<x<b>y" the
      // "<x" stays as text and y is bold.
      runs.back().text += text.front();
      text.remove_prefix(1);
      continue;
    }
    runs.push_back(styles.back());
  }
  // Neighbouring tags leave runs with nothing in them; empty input gives no runs at all.
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty() && run.icon.empty(); });
  return runs;
}

}  // namespace patience
