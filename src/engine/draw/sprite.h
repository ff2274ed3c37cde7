#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

namespace patience {

/// A picture, as a cheap value. It is read when first needed and rasterised at the size at which
/// it is shown, so one sprite serves as its own thumbnail. A default sprite is none.
class Sprite {
 public:
  Sprite() = default;
  /// "icons/undo" is assets/art/icons/undo.svg.
  explicit Sprite(std::string_view name);
  /// The same, or none when there is no such file.
  static Sprite Find(std::string_view name);
  /// From SVG text. `border` marks the edges that keep their size in a sliced image.
  static Sprite FromSvg(std::string svg, Insets border = {});
  static Sprite FromBitmap(BitmapPtr bitmap);

  explicit operator bool() const { return m_data != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  /// The natural size, in canvas units; zero for none.
  Vec2 Size() const;
  Insets Border() const;
  /// Device pixels to rasterise for each one it is shown at: below 1 for art soft by nature
  /// (glows, rays), which looks the same drawn scaled up. Set by the picture's root
  /// `data-resolution` attribute.
  float Resolution() const;
  /// Empty for a sprite made from a bitmap, and for a missing file.
  std::string Svg() const;
  BitmapPtr Pixels() const;
  /// Tells this sprite from every other of the process.
  long Id() const;

  /// The names that were needed in this run and have no file.
  static const std::set<std::string>& Missing();

 private:
  struct Data;
  std::shared_ptr<Data> m_data;
};

}  // namespace patience
