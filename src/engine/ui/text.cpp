/*
 * Fits text into its node's box and paints it. Spec collects what the rasteriser needs, and Fit
 * finds the size at which it fits and caches the result, which the measuring methods and Paint
 * share. Labels with shared terms begin from a size that suits all those terms in every language,
 * so that they match.
 */
#include "engine/ui/text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "engine/core/run_static.h"
#include "engine/draw/painter.h"
#include "engine/io/localisation.h"
#include "engine/services.h"

namespace patience {
namespace {

// A line's box is taller than its letters, so it may stick out by this share of the font size.
constexpr float kLeadingAllowance = 0.3f;

bool Fits(Vec2 size, Vec2 box, float fontSize) {
  return size.x <= box.x + 1 && size.y <= box.y + fontSize * kLeadingAllowance;
}

/// The largest size, up to `spec.size`, at which each of `terms` fits `box` in every language.
/// Measured sizes by terms, spec and box, for the rasteriser that measured them.
RunStatic<std::map<std::string, float, std::less<>>> sSharedSizes;
RunStatic<const Rasteriser*> sSharedSizesMeasuredBy;

float SharedSize(const std::vector<std::string>& terms, TextSpec spec, Vec2 box) {
  auto& sizes = *sSharedSizes;
  // Measurements from another rasteriser may differ, so they are dropped.
  if (*sSharedSizesMeasuredBy != &Raster()) sizes.clear(), sSharedSizesMeasuredBy = &Raster();
  // The current language is left out of the key, because the result covers them all.
  const std::string key =
      fmt::format("{}|{}|{}|{}|{}|{}|{}", fmt::join(terms, "|"), spec.size,
                  static_cast<int>(spec.weight), spec.wrapWidth, spec.rich, box.x, box.y);
  if (const auto found = sizes.find(key); found != sizes.end()) return found->second;

  const float smallest = spec.size * Text::kSmallestShare;
  for (const std::string& language : Languages().Languages()) {
    spec.language = Languages().TagOf(language);
    for (const std::string& term : terms) {
      spec.text = Languages().Find(term, language).value_or(term);
      // The size is not reset between terms, so it ends at the one the most demanding term needs.
      // It may stop at the lower limit without fitting.
      while (!Fits(Raster().Measure(spec).size, box, spec.size) && spec.size - 1 >= smallest) {
        --spec.size;
      }
    }
  }
  return sizes[key] = spec.size;
}

}  // namespace

TextSpec Text::Spec(float wrapWidth) const {
  return {text,
          rich,
          fontSize,
          weight,
          align,
          wrapWidth,
          color.WithAlpha(1),
          outline,
          shadow,
          Languages().CurrentLanguageTag()};
}

const Text::Setting& Text::Fit(Vec2 box) const {
  if (fitHeight) box.y = INFINITY;
  // A width of 0 means no wrapping, so a wrapped text in an empty box asks for 1 instead.
  TextSpec spec = Spec(wrap ? std::max(box.x, 1.f) : 0);
  if (m_setting && m_setting->asked == spec && m_setting->box == box) return *m_setting;

  // `asked` keeps the size before any shrinking; compared with the fitted one, the cache would
  // miss after every shrink.
  Setting setting{spec, box, spec, {}};
  if (sharedTerms) setting.fitted.size = spec.size = SharedSize(*sharedTerms, spec, box);
  setting.metrics = Raster().Measure(spec);
  while (shrink && !Fits(setting.metrics.size, box, spec.size) &&
         spec.size - 1 >= fontSize * kSmallestShare) {
    setting.fitted.size = --spec.size;
    setting.metrics = Raster().Measure(spec);
  }
  m_raster = {};
  // The reference points into the cache and holds only until a Fit with another spec or box
  // replaces it.
  return m_setting.emplace(std::move(setting));
}

Vec2 Text::PreferredSize() const { return Raster().Measure(Spec(0)).size; }

bool Text::Overflows() const {
  const Setting& setting = Fit(node().Size());
  return !text.empty() && !Fits(setting.metrics.size, setting.box, setting.fitted.size);
}

Rect Text::Lettering(const Rect& box) const {
  const Vec2 size = Fit(box.Size()).metrics.size;
  // y points up, so a vertical alignment of 0 gives a share of 1, the top. Paint must place its
  // letters by the same sum.
  const Vec2 share(static_cast<int>(align) / 2.f, 1 - static_cast<int>(verticalAlign) / 2.f);
  const Vec2 corner = box.Min() + (box.Size() - size) * share;
  return Rect::Between(corner, corner + size);
}

void Text::OnLayout() {
  if (fitHeight) node().SetSize({node().Size().x, FittedSize().y});
}

void Text::Paint(Painter& painter) {
  const Rect box = painter.State().rect;
  if (text.empty() || color.a <= 0 || !painter.IsVisible(box)) return;
  const Setting& setting = Fit(box.Size());
  const BitmapPtr bitmap = painter.Lettering(m_raster, setting.fitted);
  if (!bitmap) return;

  const Vec2 share(static_cast<int>(align) / 2.f, 1 - static_cast<int>(verticalAlign) / 2.f);
  const Vec2 corner = box.Min() + (box.Size() - setting.metrics.size) * share;
  // The bitmap has a margin round the letters, so its corner lies that much further left and up.
  const Vec2 topLeft =
      corner + Vec2(0, setting.metrics.size.y) + Vec2(-1, 1) * setting.fitted.Margin();
  // Bitmap pixels divided by the scale they were drawn at give the node's units.
  const Vec2 extent = Vec2(bitmap->width, bitmap->height) / m_raster.drawnAt;
  painter.Draw(bitmap, {topLeft.x, topLeft.y - extent.y, extent.x, extent.y},
               kWhite.WithAlpha(color.a));
}

}  // namespace patience
