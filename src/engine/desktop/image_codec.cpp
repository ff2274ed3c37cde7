/*
 * Turns PNG and JPEG bytes into bitmaps and back through SDL_image. Bitmaps hold premultiplied
 * pixels and SDL's surfaces straight ones, so Decode multiplies alpha in and Encode has SurfaceOf
 * divide it out.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/desktop/cairo_rasteriser.h"
#include "engine/desktop/sdl_surface.h"

namespace patience {

Surface SurfaceOf(const Bitmap& bitmap) {
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::bad_alloc();
  std::ranges::transform(bitmap.pixels, static_cast<Uint32*>(surface->pixels), [](Uint32 p) {
    const Uint32 a = p >> 24;
    // Nothing can be divided by zero alpha, so a clear pixel becomes transparent white.
    if (a == 0) return Uint32{0x00FFFFFF};
    // Adding half of alpha rounds to the nearest: a channel of 64 under alpha 128 gives (16320 +
    // 64) / 128 = 128.
    const auto channel = [&](int shift) { return ((p >> shift & 255) * 255 + a / 2) / a << shift; };
    return a << 24 | channel(16) | channel(8) | channel(0);
  });
  return surface;
}

std::optional<Bitmap> CairoRasteriser::Decode(std::string_view bytes) {
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), bytes.size()));
  // Empty input gives no source, and other formats are refused before loading.
  if (!source || !(IMG_isPNG(source.get()) || IMG_isJPG(source.get()))) return {};
  const Surface loaded(IMG_Load_RW(source.get(), false));
  const Surface argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                            : nullptr);
  if (!argb) return {};
  Bitmap bitmap(argb->w, argb->h);
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), argb->w * 4);
  return bitmap;
}

std::string CairoRasteriser::Encode(const Bitmap& bitmap, ImageFormat format) {
  constexpr int kJpegQuality = 75;
  constexpr size_t kRoomForHeaders = 1 << 16;
  // The memory stream cannot grow, so the room is set aside beforehand; an image that outgrows it
  // fails to save and throws.
  std::string bytes(2 * bitmap.Bytes() + kRoomForHeaders, '\0');
  const Owned<SDL_RWops, SDL_RWclose> sink(SDL_RWFromMem(bytes.data(), bytes.size()));
  const Surface surface = SurfaceOf(bitmap);
  const int result = format == ImageFormat::Png
                         ? IMG_SavePNG_RW(surface.get(), sink.get(), false)
                         : IMG_SaveJPG_RW(surface.get(), sink.get(), false, kJpegQuality);
  if (result != 0) throw std::runtime_error(SDL_GetError());
  // The stream's position is the count of bytes written, which cuts off the unused room.
  return bytes.substr(0, SDL_RWtell(sink.get()));
}

}  // namespace patience
