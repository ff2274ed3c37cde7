#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"

namespace patience {

/// A shipped text; false when there is none.
struct TextAsset {
  std::string text;
  bool found = false;

  explicit operator bool() const { return found; }
};

/// Loads assets by bundle and name. A bundle is a folder of that name in assets/tables (texts) or
/// assets/art (sprites).
class VoResourcesLoader {
 public:
  static VoResourcesLoader& GetInstance();

  /// `T` is `TextAsset` or `Sprite`. The answer is false for a missing bundle or asset.
  template <class T>
  T LoadAsset(std::string_view abName, std::string_view assetName) {
    if (HasBundle(abName)) return Load<T>(std::string(abName).append("/").append(assetName));
    const auto builtIn = abNameToResName.find(abName);
    if (builtIn == abNameToResName.end() || builtIn->second.empty()) return {};
    return Load<T>(assetName);
  }

  /// The bundles for whose assets the loose resources stand in.
  std::map<std::string, std::string, std::less<>> abNameToResName;

 private:
  template <class T>
  static T Load(std::string_view name);
  bool HasBundle(std::string_view abName);

  std::set<std::string, std::less<>> assetBundles;
};

template <>
TextAsset VoResourcesLoader::Load(std::string_view name);
template <>
Sprite VoResourcesLoader::Load(std::string_view name);

}  // namespace patience
