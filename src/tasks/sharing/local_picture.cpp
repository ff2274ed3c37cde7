#include "tasks/sharing/local_picture.h"

#include "engine/draw/rasteriser.h"
#include "engine/io/http.h"
#include "engine/services.h"
#include "framework/log.h"

namespace patience {
namespace {

constexpr float kTimeoutSeconds = 10;

// A failed request and a body that does not decode end alike, in a log line and an empty sprite,
// so callers have one case to test.
Sprite SpriteOf(const HttpResponse& response) {
  auto picture = response.error.empty() ? Raster().Decode(response.body) : std::nullopt;
  if (picture) return Sprite::FromBitmap(std::make_shared<Bitmap>(std::move(*picture)));
  Halvo::Log::e("{0} {1}", response.status,
                response.error.empty() ? "Not a picture" : response.error);
  return {};
}

}  // namespace

void LoadLocalPicture(const Object* owner, std::string_view path,
                      std::function<void(const Sprite&)> loaded) {
  Http().Send(
      owner, {.url = fmt::format("file://{}", path), .timeoutSeconds = kTimeoutSeconds},
      [loaded = std::move(loaded)](const HttpResponse& response) { loaded(SpriteOf(response)); });
}

}  // namespace patience
