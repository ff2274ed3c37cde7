/*
 * Answers asset requests from the asset store and the sprite lookup, and treats a bundle as
 * present when a folder of its name exists on disk.
 */
#include "data/storage/vo_resources_loader.h"

#include "engine/io/asset_store.h"
#include "engine/services.h"

namespace patience {
namespace {

RunStatic<VoResourcesLoader> sInstance;

}  // namespace

VoResourcesLoader& VoResourcesLoader::GetInstance() { return *sInstance; }

template <>
TextAsset VoResourcesLoader::Load(std::string_view name) {
  auto text = Assets().LoadText(name);
  if (!text) return {};
  return {.text = std::move(*text), .found = true};
}

template <>
Sprite VoResourcesLoader::Load(std::string_view name) {
  return Sprite::Find(name);
}

bool VoResourcesLoader::HasBundle(std::string_view abName) {
  // Only hits are remembered, so a bundle without a folder costs two directory checks on every
  // request.
  if (assetBundles.contains(abName)) return true;
  for (const char* folder : {"tables", "art"}) {
    std::error_code ignored;
    if (std::filesystem::is_directory(Assets().Root() / folder / abName, ignored)) {
      assetBundles.emplace(abName);
      return true;
    }
  }
  return false;
}

}  // namespace patience
