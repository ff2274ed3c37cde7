#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/desktop/atlas_shelves.h"
#include "engine/desktop/owned.h"
#include "engine/draw/draw_list.h"

namespace patience {

/// Draws a list in few batches: small bitmaps share one atlas, large ones get a texture each.
class QuadRenderer {
 public:
  explicit QuadRenderer(SDL_Renderer* renderer);

  /// `origin` is where the list's top left goes. With `only`, which is in the list's pixels, what
  /// lies outside it is left as it was. With `upsideDownIn`, the picture is turned upside down
  /// within a target of that height.
  void Draw(std::span<const Quad> list, glm::ivec2 origin, std::optional<Rect> only = {},
            int upsideDownIn = 0);
  /// Sends the window the bitmaps of the list that `Draw` is to draw next, which it would do
  /// itself. Done before any of the list's quads are handed to the driver, it spares the wait of a
  /// driver that draws on the processor's threads: it finishes what it draws before it takes
  /// pixels.
  void Admit(std::span<const Quad> list);

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  struct Resident {
    std::weak_ptr<const Bitmap> bitmap;
    Texture own;
    glm::ivec2 place{};  // of its room in the atlas, with its padding
    int width = 0;       // of that room; none when it is not in the atlas
    Rect uv;
    long lastDrawn = 0;

    bool InAtlas() const { return width > 0; }
  };

  Texture MakeTexture(int width, int height);
  void Upload(SDL_Texture* texture, const Bitmap& bitmap, glm::ivec2 at) const;
  std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
  /// Takes back the atlas's room from the residents that pass `idle`.
  void Reclaim(const std::function<bool(const Resident&)>& idle);
  const Resident& Admit(const BitmapPtr& bitmap);
  void Evict();
  void Flush(SDL_Texture* texture);

  SDL_Renderer* m_renderer;
  bool m_premultiplied = true;  // SDL's software renderer cannot blend such pixels
  Texture m_atlas;
  AtlasShelves m_room;
  bool m_atlasFull = false;
  std::unordered_map<const Bitmap*, Resident> m_residents;
  std::vector<Vertex> m_batch;  // in the target's pixels, with the atlas's uvs
  std::vector<SDL_Vertex> m_sdlBatch;
  long m_frame = 0;
  std::pair<const Quad*, size_t> m_admitted{};  // the list admitted for the next draw
};

}  // namespace patience
