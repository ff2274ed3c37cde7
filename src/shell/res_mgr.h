#pragma once

#include "engine/draw/sprite.h"
#include "engine/io/strings.h"
#include "framework/singleton.h"

namespace patience {

/// Hands out the shared art. TODO: card art, sounds, trophies and the win animations.
class ResMgr final : public Halvo::TMonoSingleton<ResMgr> {
 public:
  Sprite GetBackgroundThumbnail(int i) const { return Sprite(fmt::format("backgrounds/{}", i)); }
  Sprite GetCardBackThumbnail(int i) const { return Sprite(fmt::format("backs/{}", i)); }
  Sprite GetWinAnimationThumbnail(int i) const { return Sprite(fmt::format("wins/{}", i)); }
  Sprite GetBackgroundSprite(int i, std::string_view) const { return GetBackgroundThumbnail(i); }
};

}  // namespace patience
