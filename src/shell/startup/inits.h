#pragma once

#include "engine/scene/node.h"
#include "services/ads/facades/ts_ad.h"

namespace patience {

/// Sets the game scene up: the host's services once a run, and each time the persistent objects
/// "Global" and "LoadingTransition", the player's data and the game flow.
class Inits final : public Component {
 public:
  Inits(Prefab global, Prefab globalV2, Prefab loadingTransition);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void StartServices();

  static void OnAdClick(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&);
  static void OnAdRewarded(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&);
  static void OnAdPresent(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&);

  Prefab m_prefabGlobalRes;    // of the older flow
  Prefab m_prefabGlobalResV2;  // of the newer flow
  Prefab m_prefabLoadingTransition;
};

}  // namespace patience
