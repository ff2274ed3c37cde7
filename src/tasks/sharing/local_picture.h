#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace patience {

/// Reads a PNG or JPEG file without holding up the frame, and calls back unless `owner` is gone.
/// A failure is logged and answers no sprite.
void LoadLocalPicture(const Object* owner, std::string_view path,
                      std::function<void(const Sprite&)> loaded);

}  // namespace patience
