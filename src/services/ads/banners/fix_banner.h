#pragma once

#include "engine/scene/component.h"

namespace patience {

/// Moves or shrinks its node by the bottom banner's height, so that nothing lies under the banner.
class FixBanner final : public Component {
 public:
  enum class BannerPosition { Top, Bottom };

  BannerPosition bannerPosition = BannerPosition::Bottom;

  /// Runs before the first frame; each further call moves the node again.
  void Fix();

 private:
  void OnFirstFrame() override;
};

}  // namespace patience
