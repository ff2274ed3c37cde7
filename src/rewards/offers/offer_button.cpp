/*
 * Ties an offer to the ad-fill listener while it is enabled, and answers whether the level has
 * unlocked it.
 */
#include "rewards/offers/offer_button.h"

#include "data/config/vo_game_config.h"
#include "engine/ui/text.h"
#include "services/ads/ad_mgr.h"
#include "services/bridge/wn_jni.h"

namespace patience {

void OfferButton::OnEnable() {
  m_adFillCallbackId = ADMgr::S().AddAdFillChangedListener(
      Guard([this](AdFillType adType) { OnAdFillChanged(adType); }));
}

void OfferButton::OnDisable() {
  // When the application quits, the ad manager is left alone and the offer is not frozen.
  if (m_bApplicationQuit) return;
  ADMgr::S().RemoveAdFillChangedListener(m_adFillCallbackId);
  Freeze();
}

bool OfferButton::IsUnlocked() const {
  VoGameConfig* config = VoGameConfig::current();
  // Without a config the offer counts as locked.
  return config && ADMgr::currentLevel() >= config->GetAdOpenLevelConfig(m_adId);
}

void OfferButton::RefreshTestInfo() {
  const bool testing = WnJni::IsTestOn("TestADPolicy");
  m_textPolicyInfo->SetEnabled(testing);
  if (testing) CheckTestInfo();
}

}  // namespace patience
