#include "engine/desktop/quad_renderer.h"

#include <utility>

#include "engine/desktop/sdl_surface.h"
#include "engine/draw/cut.h"
#include "engine/draw/damage.h"

namespace patience {
namespace {

constexpr int kAtlasSide = 2048;
constexpr glm::ivec2 kLargestInAtlas{768, 256};
constexpr long kFramesATextureMayIdle = 240;
constexpr long kFramesAtlasRoomMayIdle = 30;  // when the atlas is full
const SDL_BlendMode kOver = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

/// A premultiplied pixel's channels, from 0 to 1.
Color Channels(std::uint32_t pixel) {
  return {(pixel >> 16 & 255) / 255.f, (pixel >> 8 & 255) / 255.f, (pixel & 255) / 255.f,
          (pixel >> 24) / 255.f};
}

/// With its edge pixels repeated around it, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const auto* row = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.height - 1) * bitmap.width];
    auto* out = &padded.pixels[y * padded.width];
    std::copy_n(row, bitmap.width, out + 1);
    out[0] = row[0];
    out[padded.width - 1] = row[bitmap.width - 1];
  }
  return padded;
}

}  // namespace

QuadRenderer::QuadRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_atlas(MakeTexture(kAtlasSide, kAtlasSide)), m_room(kAtlasSide) {}

QuadRenderer::Texture QuadRenderer::MakeTexture(int width, int height) {
  Texture texture(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    width, height));
  if (!texture) return texture;
  m_premultiplied = SDL_SetTextureBlendMode(texture.get(), kOver) == 0;
  if (!m_premultiplied) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void QuadRenderer::Upload(SDL_Texture* texture, const Bitmap& bitmap, glm::ivec2 at) const {
  const SDL_Rect area{at.x, at.y, bitmap.width, bitmap.height};
  const Surface straight = m_premultiplied ? nullptr : SurfaceOf(bitmap);
  SDL_UpdateTexture(texture, &area, straight ? straight->pixels : bitmap.pixels.data(),
                    bitmap.width * 4);
}

// A full atlas first takes back the room of what has not been drawn for a while, and starts over
// only when that is not enough.
std::optional<glm::ivec2> QuadRenderer::FindRoom(glm::ivec2 size) {
  if (m_atlasFull) return {};  // until it starts over, next frame
  if (const auto room = m_room.Place(size)) return room;
  Reclaim([this](const Resident& resident) {
    return m_frame - resident.lastDrawn > kFramesAtlasRoomMayIdle;
  });
  if (const auto room = m_room.Place(size)) return room;
  m_atlasFull = true;
  return {};
}

void QuadRenderer::Reclaim(const std::function<bool(const Resident&)>& idle) {
  std::erase_if(m_residents, [&](const auto& entry) {
    const Resident& resident = entry.second;
    if (!resident.InAtlas() || !idle(resident)) return false;
    m_room.Free(resident.place, resident.width);
    return true;
  });
}

const QuadRenderer::Resident& QuadRenderer::Admit(const BitmapPtr& bitmap) {
  Resident& resident = m_residents[bitmap.get()];
  resident.lastDrawn = m_frame;
  if (!resident.bitmap.expired()) return resident;

  resident = {.bitmap = bitmap, .uv = {0, 0, 1, 1}, .lastDrawn = m_frame};
  const glm::ivec2 size(bitmap->width, bitmap->height);
  const bool small = size.x <= kLargestInAtlas.x && size.y <= kLargestInAtlas.y;
  if (const auto room = small ? FindRoom(size + 2) : std::nullopt) {
    Upload(m_atlas.get(), Padded(*bitmap), *room);
    resident.place = *room;
    resident.width = size.x + 2;
    resident.uv = Rect::Between(Vec2(*room + 1) / Vec2(kAtlasSide),
                                Vec2(*room + 1 + size) / Vec2(kAtlasSide));
  } else {
    resident.own = MakeTexture(size.x, size.y);
    Upload(resident.own.get(), *bitmap, {0, 0});
  }
  return resident;
}

// All uploads come first: one in the middle of the drawing would wait for that to finish.
void QuadRenderer::Admit(std::span<const Quad> list) {
  ++m_frame;
  Evict();
  for (const Quad& quad : list) Admit(quad.bitmap);
  m_admitted = {list.data(), list.size()};
}

// A full atlas starts over, and takes back only what is still drawn.
void QuadRenderer::Evict() {
  if (std::exchange(m_atlasFull, false)) {
    m_room.Clear();
    std::erase_if(m_residents, [](const auto& entry) { return entry.second.InAtlas(); });
  }
  Reclaim([](const Resident& resident) { return resident.bitmap.expired(); });
  std::erase_if(m_residents, [this](const auto& entry) {
    const Resident& resident = entry.second;
    return !resident.InAtlas() &&
           (resident.bitmap.expired() || m_frame - resident.lastDrawn > kFramesATextureMayIdle);
  });
}

void QuadRenderer::Flush(SDL_Texture* texture) {
  if (m_batch.empty()) return;
  const auto byte = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255 + 0.5f); };
  m_sdlBatch.clear();
  for (const Vertex& v : m_batch) {
    m_sdlBatch.push_back({{v.position.x, v.position.y},
                          {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                          {v.uv.x, v.uv.y}});
  }
  if (!texture) SDL_SetRenderDrawBlendMode(m_renderer, kOver);
  SDL_RenderGeometry(m_renderer, texture, m_sdlBatch.data(), m_sdlBatch.size(), nullptr, 0);
  m_batch.clear();
}

void QuadRenderer::Draw(std::span<const Quad> list, glm::ivec2 origin, std::optional<Rect> only,
                        int upsideDownIn) {
  const auto place = [&](Vec2 at) {
    at += origin;
    return upsideDownIn ? Vec2(at.x, upsideDownIn - at.y) : at;
  };
  if (std::exchange(m_admitted, {}) != std::pair{list.data(), list.size()}) Admit(list);

  // Each quad is cut to its clip here, and the renderer is given no clip rectangle: one that SDL
  // was given while the canvas took a redraw in part left a quad cut by it undrawn, and the old
  // pixels showed through. A renderer that cut what crosses the target's edge itself would also
  // take its slow way for all the batch.
  SDL_Rect viewport;
  SDL_RenderGetViewport(m_renderer, &viewport);
  const Rect target{0, 0, float(viewport.w), float(viewport.h)};
  SDL_Texture* texture = nullptr;
  Rect clip, cut;
  for (const Quad& quad : list) {
    const Rect quadClip = only ? quad.clip.Intersection(*only) : quad.clip;
    if (quadClip.IsEmpty() || (only && !BoundsOf(quad).Overlaps(*only))) continue;
    const Resident& resident = Admit(quad.bitmap);
    // A bitmap of one pixel is a plain colour, which the renderer fills at about half the cost of
    // a texture's pixels. Where it cannot blend premultiplied pixels, it has only the texture.
    const bool plain = m_premultiplied && quad.bitmap->width == 1 && quad.bitmap->height == 1;
    const Color texel = plain ? Channels(quad.bitmap->pixels[0]) : kWhite;
    SDL_Texture* wanted = plain ? nullptr : resident.own ? resident.own.get() : m_atlas.get();
    if (wanted != texture) Flush(std::exchange(texture, wanted));
    if (std::exchange(clip, quadClip) != quadClip) {
      const Vec2 corner = place(upsideDownIn ? clip.Min() + Vec2(0, clip.height) : clip.Min());
      cut = Rect{corner.x, corner.y, clip.width, clip.height}.Intersection(target);
    }
    std::array<Vertex, 4> corners;
    for (int i = 0; i < 4; ++i) {
      const Vertex& vertex = quad.corners[i];
      const float alpha = Clamp01(vertex.color.a), weight = m_premultiplied ? alpha : 1;
      corners[i] = {place(vertex.position),
                    resident.uv.Min() + vertex.uv * resident.uv.Size(),
                    {vertex.color.r * weight * texel.r, vertex.color.g * weight * texel.g,
                     vertex.color.b * weight * texel.b, alpha * texel.a}};
    }
    CutTriangle({corners[0], corners[1], corners[2]}, cut, m_batch);
    CutTriangle({corners[0], corners[2], corners[3]}, cut, m_batch);
  }
  Flush(texture);
}

}  // namespace patience
