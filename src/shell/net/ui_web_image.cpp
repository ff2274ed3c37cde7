/*
 * Loads a picture from the cache's file or from the web through the same HTTP call, so both ways
 * end in OnLoaded. A request carries its own address, which is compared with the current one
 * before a picture is shown. A download is shown first and then encoded again, so the cache holds
 * that encoding and not the bytes received.
 */
#include "shell/net/ui_web_image.h"

#include "engine/draw/rasteriser.h"
#include "engine/io/http.h"
#include "engine/services.h"
#include "shell/net/web_cache.h"

namespace patience {
namespace {

// By the four characters from the last dot on; nothing for an address without an ending.
std::optional<ImageFormat> CacheFormat(std::string_view address) {
  constexpr std::string_view kJpegEnding = ".jpg";
  const auto dot = address.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  // "photo.JPG" gives ".jpg" and is kept as JPEG, while "photo.jpeg" gives ".jpe" and is kept as
  // PNG.
  const bool isJpeg = ToLower(address.substr(dot, kJpegEnding.size())) == kJpegEnding;
  return isJpeg ? ImageFormat::Jpeg : ImageFormat::Png;
}

}  // namespace

void UIWebImage::OnCreate() {
  if (!image) image = node().Get<Image>();
}

void UIWebImage::OnFirstFrame() {
  if (placeHolder && image) image->sprite = placeHolder;
  LoadImage();
}

void UIWebImage::SetURL(std::string value) {
  // Setting the same address again loads nothing; LoadImage is the way to try once more.
  if (std::exchange(url, value) != value) LoadImage();
}

void UIWebImage::LoadImage() {
  // An address set before OnCreate has found the image sends nothing yet; OnFirstFrame loads it.
  if (url.empty() || !image) return;
  const WebCache& cache = WebCache::ShareInstance();
  const bool fromCache = cache.IsCached(url);
  // The address is bound by value, since url may have changed by the time the response arrives.
  Http().Send(this, {.url = fromCache ? cache.GetFileURL(url) : url},
              std::bind_front(&UIWebImage::OnLoaded, this, url, fromCache));
}

void UIWebImage::OnLoaded(const std::string& address, bool fromCache,
                          const HttpResponse& response) {
  const WebCache& cache = WebCache::ShareInstance();
  // Bytes that arrive without an error but do not decode count as a failure too.
  const auto picture = response.error.empty() ? Raster().Decode(response.body) : std::nullopt;
  if (!picture) {
    if (errorTex) {
      ShowIfCurrent(address, errorTex);
      if (fromCache) cache.RemoveCached(address);
    }
    eventLoad.Raise(*this, address, response.error.empty() ? "Not a picture" : response.error);
    return;
  }

  ShowIfCurrent(address, Sprite::FromBitmap(std::make_shared<Bitmap>(*picture)));
  if (!fromCache) {
    const auto format = CacheFormat(address);
    if (!format) return;
    cache.CacheBytes(address, Raster().Encode(*picture, *format));
  }
  eventLoad.Raise(*this, address, std::nullopt);
}

void UIWebImage::ShowIfCurrent(const std::string& address, Sprite sprite) {
  if (url == address && image) image->sprite = std::move(sprite);
}

}  // namespace patience
