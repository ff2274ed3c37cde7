#include "engine/draw/painter.h"

#include <climits>

#include "engine/draw/overdraw.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/services.h"

namespace patience {
namespace {

// How far a growing graphic may outgrow its pixels before it is rasterised again, with as much
// room to spare.
constexpr float kGrowthAllowance = 1.4f;
constexpr float kLargestBitmapSide = 4096;
// How far soft art at rest may be from the size of its pixels and still be drawn with them.
constexpr float kSoftSlack = 1.2f;
// Pixels this much smaller than the size they would be shown at are not drawn even while better
// ones come.
constexpr float kTooBlurred = 2;
// A graphic turned until it shows less than this share of its width or height hardly shows: a new
// picture on it may come a frame later.
constexpr float kHardlySeen = 0.25f;
// How far outside the view, as a share of the screen, a sprite has its pictures drawn beforehand.
constexpr float kForesight = 0.2f;

std::array<Vec2, 4> CornersOf(const Rect& r) {
  return {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
}

// An upright quad within a pixel of its bitmap's size is set onto the pixel grid, to be sharp.
void SnapToPixels(Quad& quad) {
  auto& v = quad.corners;
  if (v[0].position.x != v[1].position.x || v[1].position.y != v[2].position.y) return;
  const Vec2 size = v[3].position - v[1].position;
  const Vec2 pixels = (v[3].uv - v[1].uv) * Vec2(quad.bitmap->width, quad.bitmap->height);
  if (std::abs(size.x - pixels.x) > 1 || std::abs(size.y - pixels.y) > 1) return;
  const Vec2 min = glm::round(v[1].position + (size - pixels) / 2.f), max = min + pixels;
  v[0].position = {min.x, max.y};
  v[1].position = min;
  v[2].position = {max.x, min.y};
  v[3].position = max;
}

}  // namespace

const DrawList& Painter::PaintScene(float density, bool exact) {
  m_density = density;
  m_exact = exact;
  m_screenHeight = Screen::Size().y;
  m_unsorted.clear();
  m_orders.clear();
  SceneWalk::Run(false, [this](Node& node, const DrawState& state) { PaintNode(node, state); });
  SceneGraph::Current().RunOverlaySteps(*this);
  RasterisePending();

  std::ranges::sort(m_orders);
  m_list.clear();
  for (const auto& [order, index] : m_orders) m_list.push_back(std::move(m_unsorted[index]));
  RemoveOverdraw(m_list);
  std::erase_if(m_refinements, [](const auto& entry) {
    const std::shared_ptr<Refinement> work = entry.second.lock();
    return !work || work->done.load(std::memory_order_acquire);
  });
  m_art.Trim();
  m_lettering.Trim();  // both count the same frames, so either can touch a bitmap
  return m_list;
}

void Painter::PaintNode(Node& node, const DrawState& state) {
  if (node.m_components.empty() || (node.layer != 0 && !Camera::Shows(node.layer))) return;
  for (const auto& component : node.m_components) {
    if (!component->m_running) continue;
    m_state = state;
    if (state.unseen) {
      component->Foresee(*this);
      continue;
    }
    const size_t first = m_unsorted.size();
    m_gradientHeights.clear();
    component->Paint(*this);
    if (m_state.gradient) Shade(std::span(m_unsorted).subspan(first), *m_state.gradient);
  }
}

// Over the heights of the corners drawn, in the node's own space; as the window takes a colour,
// eight bits to each channel.
void Painter::Shade(std::span<Quad> quads, const DrawState::Gradient& gradient) const {
  if (m_gradientHeights.empty()) return;
  const auto [low, high] = std::ranges::minmax(m_gradientHeights);
  const auto eightBits = [](float value) { return std::round(Clamp01(value) * 255) / 255; };
  for (size_t i = 0; i < quads.size() * 4; ++i) {
    const float y = m_gradientHeights[i];
    const float t = Clamp01((high > low ? (y - low) / (high - low) : 0) + gradient.shift);
    const Color shade = Lerp(gradient.bottom, gradient.top, t);
    quads[i / 4].corners[i % 4].color =
        Color{eightBits(shade.r), eightBits(shade.g), eightBits(shade.b), eightBits(shade.a)} *
        m_state.tint;
  }
}

// Edges count: a graphic seen edge-on covers no area, yet it asks for its pixels before it turns.
bool Painter::IsVisible(const Rect& rect) const {
  return !m_state.clip.IsEmpty() && m_state.toScreen.Bounds(rect).Meets(m_state.clip);
}

void Painter::Foresee(RasterSlot& slot, const Sprite& sprite, const Rect& rect, bool grey) {
  if (m_exact || m_state.clip.IsEmpty()) return;
  const Rect bounds = m_state.toScreen.Bounds(rect);
  const Rect reach =
      Rect::Around(bounds.Center(), bounds.Size() + Screen::Size() * 2.f * kForesight);
  if (!reach.Meets(m_state.clip)) return;
  m_foreseeing = true;
  const struct Done {
    bool& foreseeing;
    ~Done() { foreseeing = false; }
  } done{m_foreseeing};
  Rasterise(slot, sprite, rect.Size(), grey, false);
}

BitmapPtr Painter::Reuse(RasterSlot& slot, long source, Vec2& wanted, bool soft) {
  const bool atRest = std::exchange(slot.lastWanted, wanted) == wanted || m_exact;
  BitmapPtr held = std::exchange(slot.source, source) == source ? slot.bitmap.lock() : nullptr;
  if (!held) return nullptr;
  const auto within = [&](float slack) {
    const Vec2 most = slot.drawnSize * slack, least = slot.drawnSize / slack;
    return wanted.x <= most.x && wanted.y <= most.y && wanted.x >= least.x && wanted.y >= least.y;
  };
  const bool fits = atRest ? slot.drawnSize == wanted || (soft && !m_exact && within(kSoftSlack))
                           : wanted.x <= slot.drawnSize.x * kGrowthAllowance &&
                                 wanted.y <= slot.drawnSize.y * kGrowthAllowance;
  if (fits) {
    m_art.Touch(*held);
    return held;
  }
  if (!atRest) wanted *= kGrowthAllowance;
  return nullptr;
}

BitmapPtr Painter::Art(RasterSlot& slot, const Sprite& sprite, Vec2 size, bool grey) {
  return Rasterise(slot, sprite, size, grey, false);
}

BitmapPtr Painter::Rasterise(RasterSlot& slot, const Sprite& sprite, Vec2 size, bool grey,
                             bool framed) {
  if (BitmapPtr pixels = sprite.Pixels()) return pixels;
  if (!sprite) return nullptr;
  const float resolution = sprite.Resolution();
  Vec2 wanted = glm::round(glm::abs(size) * m_state.magnification * m_density * resolution);
  if (!(wanted.x >= 1 && wanted.y >= 1)) return nullptr;
  const Vec2 shown = wanted;  // which a growing graphic's is taken beyond, to spare the next frames
  const long source = sprite.Id() << 2 | grey << 1 | framed;
  const bool samePicture = slot.source == source;  // else the slot's pixels are of another one
  // which are let go, or a graphic that waits for its new picture would take them for it
  if (!samePicture) slot.bitmap.reset();
  Land(slot, source);
  if (BitmapPtr held = Reuse(slot, source, wanted, resolution < 1)) return held;

  const glm::ivec2 pixels = glm::min(wanted, kLargestBitmapSide);
  const auto keyOf = [&](long of) { return fmt::format("{} {} {}", of, pixels.x, pixels.y); };
  const std::string key = keyOf(source);
  // With or without its frame, a picture has the same pixels: the one comes of the other at once,
  // once the other is filled in.
  if (!m_art.Find(key)) {
    const BitmapPtr twin = m_art.Find(keyOf(source ^ 1));
    if (twin &&
        std::ranges::none_of(m_pending, [&](const ArtOrder& o) { return o.bitmap == twin; })) {
      m_art.Get(key, [&] {
        return std::make_shared<const Bitmap>(framed ? WithFrame(*twin) : WithoutFrame(*twin));
      });
    }
  }
  const int frame = framed ? 2 : 0;
  const auto order = [&]() -> ArtOrder {
    return {std::make_shared<Bitmap>(pixels.x + frame, pixels.y + frame), sprite.Svg(), grey,
            framed};
  };
  if (const std::optional<BitmapPtr> meanwhile =
          Refine(slot, samePicture, source, wanted, shown, key, order)) {
    return *meanwhile;
  }
  if (m_foreseeing && !m_art.Find(key)) return nullptr;
  BitmapPtr bitmap = m_art.Get(key, [&] {
    m_pending.push_back(order());
    return m_pending.back().bitmap;
  });
  slot.refining = nullptr;
  slot.bitmap = bitmap;
  slot.drawnSize = wanted;
  return bitmap;
}

void Painter::Land(RasterSlot& slot, long source) {
  if (!slot.refining || !slot.refining->done.load(std::memory_order_acquire)) return;
  const std::shared_ptr<Refinement> work = std::exchange(slot.refining, nullptr);
  if (work->source != source) {  // kept all the same: the graphic may turn back to it
    if (work->art.bitmap) m_art.Get(work->key, [&] { return work->art.bitmap; });
    return;
  }
  if (!work->art.bitmap) {  // it could not be drawn: the frame draws it itself
    slot.bitmap.reset();
    return;
  }
  slot.bitmap = m_art.Get(work->key, [&] { return work->art.bitmap; });
  slot.drawnSize = work->size;
}

std::optional<BitmapPtr> Painter::Refine(RasterSlot& slot, bool samePicture, long source,
                                         Vec2 wanted, Vec2 shown, const std::string& key,
                                         const std::function<ArtOrder()>& order) {
  if (m_exact) return std::nullopt;
  const BitmapPtr held = samePicture ? slot.bitmap.lock() : nullptr;
  if (!held && !HardlySeen() && !m_foreseeing) return std::nullopt;
  if (held && !m_foreseeing &&
      (shown.x > slot.drawnSize.x * kTooBlurred || shown.y > slot.drawnSize.y * kTooBlurred)) {
    return std::nullopt;
  }
  if (slot.refining && slot.refining->source == source) {
    if (held) m_art.Touch(*held);  // one at a time: where the size went is seen when it lands
    return held;
  }
  if (m_art.Find(key)) return std::nullopt;
  std::weak_ptr<Refinement>& shared = m_refinements[key];
  if (const std::shared_ptr<Refinement> work = shared.lock()) {
    if (work->done.load(std::memory_order_acquire)) {
      // Drawn for another graphic and not yet taken: the cache gets it, and this one finds it.
      if (work->art.bitmap) m_art.Get(key, [&] { return work->art.bitmap; });
      shared.reset();
      return std::nullopt;
    }
    slot.refining = work;
  } else {
    slot.refining = std::make_shared<Refinement>();
    slot.refining->art = order();
    slot.refining->key = key;
    slot.refining->source = source;
    slot.refining->size = wanted;
    shared = slot.refining;
    m_refiner.Add(Raster(), slot.refining);
  }
  if (held) m_art.Touch(*held);
  return held;
}

bool Painter::HardlySeen() const {
  const Vec2 shown(glm::length(m_state.toScreen.xAxis), glm::length(m_state.toScreen.yAxis));
  const Vec2 share = shown / m_state.magnification;
  return share.x < kHardlySeen || share.y < kHardlySeen;
}

// Pictures are independent of each other, so a frame that meets many for the first time (a screen
// that opens, a deal that turns new cards) draws them on every core it may use.
void Painter::RasterisePending() {
  Rasteriser& raster = Raster();
  m_team.Run(m_pending.size(), [&](size_t i) { m_pending[i].Fill(raster); });
  m_pending.clear();
}

void Painter::DrawSprite(RasterSlot& slot, const Sprite& sprite, const Rect& rect, Color color,
                         bool grey) {
  // A quad's own edge is jagged when it is slanted; filtering into a transparent frame is not.
  const bool framed = m_state.toScreen.xAxis.y != 0 && !sprite.Pixels();
  const BitmapPtr bitmap = Rasterise(slot, sprite, rect.Size(), grey, framed);
  if (!bitmap || !framed) return Draw(bitmap, rect, color);
  const Vec2 pixels(bitmap->width, bitmap->height);
  Draw(bitmap, Rect::Around(rect.Center(), rect.Size() * pixels / (pixels - 2.f)), color);
}

BitmapPtr Painter::Lettering(RasterSlot& slot, const TextSpec& spec) {
  constexpr float kScaleSteps = 256;  // float noise in the scale must not count as a change
  const float scale = std::max(m_state.magnification.x, m_state.magnification.y) * m_density;
  Vec2 wanted(std::round(scale * kScaleSteps) / kScaleSteps);
  if (!(wanted.x * spec.size >= 1)) return nullptr;
  if (BitmapPtr held = Reuse(slot, 1, wanted)) return held;

  const auto text = [](Color c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
  const std::string key =
      fmt::format("t{} {} {} {} {} {} {} {} {} {} {}", wanted.x, spec.size, int(spec.weight),
                  int(spec.align), spec.wrapWidth, text(spec.color), text(spec.outline),
                  spec.shadow, spec.rich, spec.language, spec.text);
  BitmapPtr bitmap = m_lettering.Get(
      key, [&] { return std::make_shared<const Bitmap>(Raster().DrawText(spec, wanted.x)); });
  slot.bitmap = bitmap;
  slot.drawnSize = wanted;
  slot.drawnAt = wanted.x;
  return bitmap;
}

Vec2 Painter::ToDevice(Vec2 screen) const {
  return Vec2(screen.x, m_screenHeight - screen.y) * m_density;
}

void Painter::Draw(const BitmapPtr& bitmap, const Rect& rect, Color color, const Rect& uv) {
  if (!bitmap || rect.IsEmpty()) return;
  Draw(bitmap, CornersOf(rect), CornersOf(uv), color);
  if (uv == Rect{0, 0, 1, 1}) SnapToPixels(m_unsorted.back());
}

void Painter::Draw(const BitmapPtr& bitmap, const std::array<Vec2, 4>& points,
                   const std::array<Vec2, 4>& uvs, Color color) {
  if (!bitmap) return;
  const Rect& clip = m_state.clip;
  Quad& quad = m_unsorted.emplace_back();
  quad.bitmap = bitmap;
  quad.clip = Rect::Between(glm::round(ToDevice({clip.x, clip.y + clip.height})),
                            glm::round(ToDevice({clip.x + clip.width, clip.y})));
  for (int i = 0; i < 4; ++i) {
    if (m_state.gradient) m_gradientHeights.push_back(points[i].y);
    quad.corners[i] = {
        ToDevice(m_state.toScreen(points[i])), {uvs[i].x, 1 - uvs[i].y}, color * m_state.tint};
  }
  m_orders.emplace_back(m_state.order, m_orders.size());
}

void Painter::DrawRound(const BitmapPtr& bitmap, const Rect& rect, Color color) {
  // The polygon's sides touch the ellipse; each of its corners lies within the rectangle.
  constexpr int kSides = 16;
  static const std::array<Vec2, kSides> kPolygon = [] {
    std::array<Vec2, kSides> corners;
    const float reach = 0.5f / std::cos(kPi / kSides);
    for (int i = 0; i < kSides; ++i) {
      const float angle = (i + 0.5f) * 2 * kPi / kSides;
      corners[i] = glm::clamp(0.5f + reach * Vec2(std::cos(angle), std::sin(angle)), 0.f, 1.f);
    }
    return corners;
  }();
  if (!bitmap || rect.IsEmpty()) return;
  // A fan of quads from the first corner.
  for (int i = 1; i + 2 < kSides; i += 2) {
    const std::array<Vec2, 4> uvs{kPolygon[0], kPolygon[i], kPolygon[i + 1], kPolygon[i + 2]};
    std::array<Vec2, 4> points;
    std::ranges::transform(uvs, points.begin(),
                           [&](Vec2 uv) { return rect.Min() + uv * rect.Size(); });
    Draw(bitmap, points, uvs, color);
  }
}

void Painter::Label(const Rect& area, const std::string& text, float size, Color color) {
  m_state = {.magnification = {1, 1},
             .clip = Rect::Between({0, 0}, Screen::Size()),
             .order = {SortingLayer::Host, INT_MAX}};
  RasterSlot slot;
  const TextSpec spec{.text = text, .rich = false, .size = size, .align = TextAlign::Left};
  const BitmapPtr bitmap = Lettering(slot, spec);
  if (!bitmap) return;
  const Vec2 corner = Vec2(area.x, m_screenHeight - area.y - area.height) - spec.Margin();
  const Vec2 extent = Vec2(bitmap->width, bitmap->height) / slot.drawnAt;
  Draw(bitmap, Rect::Between(corner, corner + extent), color);
}

}  // namespace patience
