/*
 * Makes sprites as handles on shared data and reads their pictures only on demand. Sprites made
 * from a name or from SVG text are kept in a table for the run, so asking again gives the same
 * data and id; those made from a bitmap are new each time. Size and resolution are parsed from the
 * SVG at first need and then stored in the shared data, for every copy of the sprite.
 */
#include "engine/draw/sprite.h"

#include <map>

#include "engine/core/console.h"
#include "engine/io/asset_store.h"
#include "engine/services.h"

namespace patience {
namespace {

RunStatic<std::map<std::string, Sprite, std::less<>>> g_known;  // by name, or by SVG text
RunStatic<std::set<std::string>> g_missing;

std::string PathOf(std::string_view name) { return fmt::format("art/{}.svg", name); }

// `opening` includes the equals sign and the first quote: in ` width="120"` the number is read
// from after that quote up to the next one, giving 120. An absent attribute or one that is no
// number gives 0.
float FirstAttribute(std::string_view svg, std::string_view opening) {
  const size_t at = svg.find(opening);
  if (at == svg.npos) return 0;
  svg.remove_prefix(at + opening.size());
  return ParseFloat(svg.substr(0, svg.find('"'))).value_or(0);
}

}  // namespace

struct Sprite::Data {
  static inline long lastId = 0;

  // Ids start at 1, which leaves 0 for a sprite without data.
  long id = ++lastId;
  std::string name;
  std::string svg;  // only of a sprite without a file
  Insets border;
  BitmapPtr bitmap;
  std::optional<Vec2> size;
  std::optional<float> resolution;
};

// No file is looked for here; a name without one shows up only when the SVG is read.
Sprite::Sprite(std::string_view name) {
  if (const auto known = g_known->find(name); known != g_known->end()) {
    *this = known->second;
    return;
  }
  m_data = std::make_shared<Data>();
  m_data->name = name;
  g_known->emplace(name, *this);
}

Sprite Sprite::Find(std::string_view name) {
  return Assets().ReadFile(PathOf(name)) ? Sprite(name) : Sprite();
}

Sprite Sprite::FromSvg(std::string svg, Insets border) {
  Sprite& sprite = (*g_known)[svg];
  if (!sprite) {
    sprite.m_data = std::make_shared<Data>();
    sprite.m_data->svg = std::move(svg);
    sprite.m_data->border = border;
  }
  return sprite;
}

Sprite Sprite::FromBitmap(BitmapPtr bitmap) {
  Sprite sprite;
  sprite.m_data = std::make_shared<Data>();
  // Read before the move below, which leaves `bitmap` null. With the size set here, `Size` never
  // looks for SVG text.
  sprite.m_data->size = Vec2(bitmap->width, bitmap->height);
  sprite.m_data->bitmap = std::move(bitmap);
  return sprite;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return m_data ? m_data->name : kNone;
}

Vec2 Sprite::Size() const {
  if (!m_data) return {0, 0};
  if (!m_data->size) {
    const std::string svg = Svg();
    // The leading space keeps `stroke-width="2"` from being taken for the width.
    m_data->size = {FirstAttribute(svg, " width=\""), FirstAttribute(svg, " height=\"")};
  }
  return *m_data->size;
}

std::string Sprite::Svg() const {
  if (!m_data) return {};
  if (m_data->name.empty()) return m_data->svg;
  auto svg = Assets().ReadFile(PathOf(m_data->name));
  // The insertion succeeds only the first time, so a missing picture is warned of once in a run,
  // however often it is asked for.
  if (!svg && g_missing->insert(m_data->name).second) {
    Console::Warning("missing picture: " + m_data->name);
  }
  return svg.value_or("");
}

float Sprite::Resolution() const {
  if (!m_data) return 1;
  if (!m_data->resolution) {
    const std::string svg = Svg();
    std::string_view root(svg);
    // `substr` throws when it starts past the end, so a text without the tag is cut to an empty
    // view instead.
    root = root.substr(std::min(root.find("<svg"), root.size()));
    root = root.substr(0, root.find('>'));
    const float resolution = FirstAttribute(root, " data-resolution=\"");
    // 0.5 is kept, while 2, a negative number or an absent attribute, read as 0, gives 1.
    m_data->resolution = resolution > 0 && resolution <= 1 ? resolution : 1;
  }
  return *m_data->resolution;
}

Insets Sprite::Border() const { return m_data ? m_data->border : Insets{}; }
BitmapPtr Sprite::Pixels() const { return m_data ? m_data->bitmap : nullptr; }
long Sprite::Id() const { return m_data ? m_data->id : 0; }
const std::set<std::string>& Sprite::Missing() { return *g_missing; }

}  // namespace patience
