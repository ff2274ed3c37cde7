#include "engine/desktop/cairo_rasteriser.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <list>
#include <mutex>

#include "engine/desktop/owned.h"
#include "engine/draw/markup.h"
#include "engine/draw/sprite.h"

namespace patience {
namespace {

constexpr const char* kFontFamily = "Inter";
constexpr float kIconToFontSize = 1.15f;
constexpr float kIconDescent = 0.19f;  // of an icon's height, below the baseline
constexpr int kLargestSide = 8192;

using Cairo = Owned<cairo_t, cairo_destroy>;

Cairo DrawOn(Bitmap& bitmap) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * 4));
  return Cairo(cairo_create(surface.get()));
}

using SvgHandle = Owned<RsvgHandle, g_object_unref>;

/// Pictures parsed lately, for one that is drawn again soon at another size, as a graphic that
/// grows is: parsing a picture costs about as much as drawing it small. A parsed picture is lent to
/// one thread at a time.
class ParsedPictures {
 public:
  SvgHandle Take(std::string_view svg) {
    {
      const std::lock_guard lock(m_mutex);
      const auto kept = std::ranges::find(m_kept, svg, &Kept::svg);
      if (kept != m_kept.end()) {
        SvgHandle handle = std::move(kept->handle);
        m_kept.erase(kept);
        return handle;
      }
    }
    return SvgHandle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                               svg.size(), nullptr));
  }

  void Give(std::string_view svg, SvgHandle handle) {
    const std::lock_guard lock(m_mutex);
    if (std::ranges::find(m_kept, svg, &Kept::svg) != m_kept.end()) return;
    m_kept.push_front({std::string(svg), std::move(handle)});
    if (m_kept.size() > kKept) m_kept.pop_back();
  }

 private:
  static constexpr size_t kKept = 8;  // some 60 KB each
  struct Kept {
    std::string svg;
    SvgHandle handle;
  };
  std::mutex m_mutex;
  std::list<Kept> m_kept;  // the latest first
};

void RenderSvg(cairo_t* cairo, std::string_view svg, const Rect& area) {
  if (svg.empty()) return;
  static ParsedPictures parsed;
  SvgHandle handle = parsed.Take(svg);
  RsvgRectangle natural{};
  if (!handle ||
      !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &natural.width, &natural.height) ||
      natural.width <= 0 || natural.height <= 0) {
    return;
  }
  cairo_save(cairo);
  cairo_translate(cairo, area.x, area.y);
  cairo_scale(cairo, area.width / natural.width, area.height / natural.height);
  rsvg_handle_render_document(handle.get(), cairo, &natural, nullptr);
  cairo_restore(cairo);
  parsed.Give(svg, std::move(handle));
}

void SetSource(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void RenderIcon(cairo_t* cairo, PangoAttrShape* shape, gboolean pathOnly, gpointer) {
  if (pathOnly) return;
  double x = 0, y = 0;
  cairo_get_current_point(cairo, &x, &y);
  const float side = float(shape->ink_rect.width) / PANGO_SCALE;
  RenderSvg(cairo, Sprite("items/" + *static_cast<const std::string*>(shape->data)).Svg(),
            {float(x), float(y) - side * (1 - kIconDescent), side, side});
}

// Metrics are unhinted and unrounded, so that a text measures the same at every scale.
PangoContext* SharedContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    pango_cairo_context_set_shape_renderer(made, RenderIcon, nullptr, nullptr);
    return made;
  }();
  return context;
}

/// A text, shaped and broken into lines. It is laid out at one size whatever its own, and scaled:
/// each size that the font is first asked for costs it milliseconds, and a text that shrinks to fit
/// its box asks for many. As metrics are unhinted, it comes out as at its own size, within
/// rounding. Spans of another size within a text still ask for a size each time it shrinks.
class Paragraph {
 public:
  explicit Paragraph(const TextSpec& spec)
      : m_runs(spec.rich ? ParseMarkup(spec.text) : std::vector<TextRun>{{.text = spec.text}}),
        m_scale(spec.size >= 1 ? kShapingSize / spec.size : 1) {
    Mark(pango_attr_family_new(kFontFamily));
    Mark(pango_attr_size_new_absolute(Units(spec.size)));
    Mark(pango_attr_weight_new(static_cast<PangoWeight>(spec.weight)));
    Mark(pango_attr_language_new(pango_language_from_string(spec.language.c_str())));
    Mark(pango_attr_line_height_new_absolute(Units(spec.size * kLineHeight)));
    // Counters must not jitter, but tabular figures also widen the hyphen and colon of prose.
    if (std::ranges::none_of(spec.text, [](char c) { return g_ascii_islower(c) || c < 0; }) ||
        spec.text.starts_with('#')) {
      Mark(pango_attr_font_features_new("tnum"));
    }
    for (TextRun& run : m_runs) Append(run, spec.size);
    if (spec.language.starts_with("ko")) KeepWordsWhole();

    pango_layout_set_text(Layout(), m_text.c_str(), -1);
    pango_layout_set_attributes(Layout(), m_attributes.get());
    pango_layout_set_alignment(Layout(), static_cast<PangoAlignment>(spec.align));
    if (spec.wrapWidth > 0) pango_layout_set_width(Layout(), Units(spec.wrapWidth));
  }

  /// Laid out `Shaped` times as large as the text is to be.
  PangoLayout* Layout() const { return m_layout.get(); }
  float Shaped(float length) const { return length * m_scale; }

  /// In the text's own units.
  Rect Extent() const {
    PangoRectangle logical{};
    pango_layout_get_extents(Layout(), nullptr, &logical);
    const float unit = 1.f / PANGO_SCALE / m_scale;
    return {logical.x * unit, logical.y * unit, logical.width * unit, logical.height * unit};
  }

 private:
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kShapingSize = 32;

  /// In the layout's own units, rounded, so that the one size is always the same.
  int Units(float length) const { return int(std::lround(Shaped(length) * PANGO_SCALE)); }

  void Mark(PangoAttribute* attribute, guint from = 0, guint to = G_MAXUINT) {
    attribute->start_index = from;
    attribute->end_index = to;
    pango_attr_list_insert(m_attributes.get(), attribute);
  }

  // Korean is written with blanks between its words, as the Latin languages are, and its lines
  // break there. The line-breaking rules alone would break between any two syllables.
  void KeepWordsWhole() {
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    for (size_t from = 0; from < m_text.size();) {
      if (blank(m_text[from])) {
        ++from;
        continue;
      }
      size_t to = from;
      while (to < m_text.size() && !blank(m_text[to])) ++to;
      Mark(pango_attr_allow_breaks_new(false), guint(from), guint(to));
      from = to;
    }
  }

  void Append(TextRun& run, float baseSize) {
    const guint from = m_text.size();
    const Owned<char, g_free> valid(g_utf8_make_valid(run.text.c_str(), -1));
    m_text += run.icon.empty() ? valid.get() : "\uFFFC";
    const auto mark = [&](PangoAttribute* attribute) { Mark(attribute, from, m_text.size()); };
    if (run.bold) mark(pango_attr_weight_new(static_cast<PangoWeight>(FontWeight::Bold)));
    if (run.color) {
      const Color c = *run.color * 65535;
      mark(pango_attr_foreground_new(c.r, c.g, c.b));
    }
    if (run.size) {
      mark(pango_attr_size_new_absolute(Units(*run.size)));
      mark(pango_attr_line_height_new_absolute(Units(*run.size * kLineHeight)));
    }
    if (!run.icon.empty()) {
      const int side = Units(run.size.value_or(baseSize) * kIconToFontSize);
      const PangoRectangle box{0, int(-side * (1 - kIconDescent)), side, side};
      mark(pango_attr_shape_new_with_data(&box, &box, &run.icon, nullptr, nullptr));
    }
  }

  std::vector<TextRun> m_runs;  // the icons' attributes point into these
  float m_scale;
  std::string m_text;
  Owned<PangoAttrList, pango_attr_list_unref> m_attributes{pango_attr_list_new()};
  Owned<PangoLayout, g_object_unref> m_layout{pango_layout_new(SharedContext())};
};

}  // namespace

Bitmap CairoRasteriser::DrawSvg(std::string_view svg, int width, int height) {
  Bitmap bitmap(width, height);
  RenderSvg(DrawOn(bitmap).get(), svg, {0, 0, float(width), float(height)});
  return bitmap;
}

TextMetrics CairoRasteriser::Measure(const TextSpec& spec) {
  const Paragraph paragraph(spec);
  return {paragraph.Extent().Size(), pango_layout_get_unknown_glyphs_count(paragraph.Layout()) > 0};
}

Bitmap CairoRasteriser::DrawText(const TextSpec& spec, float scale) {
  const Paragraph paragraph(spec);
  const Rect extent = paragraph.Extent();
  const glm::ivec2 size = glm::ceil((extent.Size() + 2 * spec.Margin()) * scale);
  Bitmap bitmap(std::clamp(size.x, 1, kLargestSide), std::clamp(size.y, 1, kLargestSide));
  Cairo owner = DrawOn(bitmap);
  cairo_t* cairo = owner.get();
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, spec.Margin() - extent.x, spec.Margin() - extent.y);
  const float unshaped = 1 / paragraph.Shaped(1);
  cairo_scale(cairo, unshaped, unshaped);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);

  const auto stroke = [&](float drop, float width, Color color) {
    cairo_move_to(cairo, 0, paragraph.Shaped(drop));
    pango_cairo_layout_path(cairo, paragraph.Layout());
    SetSource(cairo, color);
    cairo_set_line_width(cairo, paragraph.Shaped(width));
    cairo_stroke(cairo);
  };
  if (spec.shadow) stroke(spec.size / 16, spec.size / 9, kBlack.WithAlpha(0.45f));
  if (spec.outline.a > 0) stroke(0, spec.size / 5, spec.outline);
  cairo_move_to(cairo, 0, 0);
  SetSource(cairo, spec.color);
  pango_cairo_show_layout(cairo, paragraph.Layout());
  owner.reset();
  return bitmap;
}

}  // namespace patience
