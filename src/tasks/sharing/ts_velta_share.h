#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/run_static.h"

namespace patience {

/// The host's share sheet, call for call.
struct TsVeltaShare_Android {
  static void ShareViaOS(std::string_view text, std::string_view url,
                         std::string_view imageFilePath);
};

/// Shares through the operating system and reports whether the player went through with it.
struct TsVeltaShare {
  using ShareResultCallback = Event<bool>;
  static inline RunStatic<ShareResultCallback> eventShareResult;

  /// This host has no use for `sourceRect`, the tapped button's place on the screen.
  static void ShareViaOS(std::string_view text, std::string_view url,
                         std::string_view imageFilePath, const Rect& sourceRect);

 private:
  static void OnVeltaShareResult(const std::string& message);
};

}  // namespace patience
