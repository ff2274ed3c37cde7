#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace patience {

struct HttpResponse;

/// Shows the picture at an address, from the web cache when it is there, and caches what it
/// downloads. A load for an older address still caches and reports, but is not shown.
class UIWebImage : public Component {
 public:
  /// (this component, the address, the error if it failed).
  using OnLoadFinish = Event<UIWebImage&, const std::string&, const std::optional<std::string>&>;

  const std::string& URL() const { return url; }
  void SetURL(std::string value);
  void LoadImage();

  Ref<Image> image;  // by default the one on the same node
  Sprite placeHolder;
  Sprite errorTex;
  OnLoadFinish eventLoad;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnLoaded(const std::string& address, bool fromCache, const HttpResponse& response);
  void ShowIfCurrent(const std::string& address, Sprite sprite);

  std::string url;
};

}  // namespace patience
