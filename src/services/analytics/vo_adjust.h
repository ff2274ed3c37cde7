#pragma once

#include "services/ads/facades/ts_ad.h"

namespace patience {

/// The game's own attribution events. Each has its token in the remote configuration; apart from
/// the launch, an event without a token is not tracked.
struct VoAdjust {
  /// Once a run: tracks the launch and starts tracking ads.
  static void Launch();
  static void EnterGame();
  static void QuitGame();
  static void FinishGame(bool win, bool magicWandUsed);
  static void OnAdPresent(TsAd::AdType adType, const TsAd::Text& token, const TsAd::Text& platform);
  static void OnAdReward(TsAd::AdType adType, const TsAd::Text& token, const TsAd::Text& platform);

 private:
  static inline RunStatic<bool> sLaunched;
};

}  // namespace patience
