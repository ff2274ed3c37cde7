/*
 * Shows a button to the flip-card game while an interstitial is ready and claims are left for the
 * day. Active checks unlocking and claims, then QueryIsExist asks for the ad and shows or hides
 * the button; changes in interstitial supply lead back to QueryIsExist while it is active. A tap
 * freezes it and opens the dialog.
 */
#include "rewards/offers/flip_card/button_flip_card.h"

#include "data/config/vo_game_config.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameflow/bars/openers.h"
#include "rewards/offers/flip_card/ui_flip_card_dialog.h"
#include "services/ads/ad_mgr.h"

namespace patience {
namespace {

int ClaimsLeft() {
  return VoGameConfig::GetOneDayMaxFlipCardCount() - PlayerStorageMgr::S().todayFlipCardCount();
}

}  // namespace

// The base is built before m_view, so it reads the label from view before the move takes the
// contents away.
ButtonFlipCard::ButtonFlipCard(Position where, View view)
    : OfferButton(where, AdPosition::kFlipCardHome, AdPosition::kFlipCardGame,
                  view.m_textPolicyInfo),
      m_view(std::move(view)) {}

void ButtonFlipCard::OnCreate() {
  m_view.m_contentGameObject->onClick.Add(this, &ButtonFlipCard::OnClickButton);
  m_contentPosition = m_view.m_contentGameObject->node().anchoredPosition;
  HideFlipCardButton();
}

void ButtonFlipCard::OnEnable() {
  Active();
  OfferButton::OnEnable();
}

void ButtonFlipCard::Active() {
  HideFlipCardButton();
  if (!IsUnlocked() || ClaimsLeft() <= 0) return;
  m_isActive = true;
  QueryIsExist();
}

void ButtonFlipCard::Freeze() {
  m_isActive = false;
  HideFlipCardButton();
}

void ButtonFlipCard::QueryIsExist() {
  ADMgr::S().AskForAnInterstitial(m_adId, false) ? ShowFlipCardButton() : HideFlipCardButton();
}

void ButtonFlipCard::ShowFlipCardButton() {
  RefreshTestInfo();
  Node& content = m_view.m_contentGameObject->node();
  // Repeated ad changes stop here; the count is written as the button appears.
  if (content.ActiveSelf()) return;
  content.anchoredPosition = m_contentPosition;
  content.SetActive(true);
  m_view.m_textRemaining->text = std::to_string(ClaimsLeft());
}

void ButtonFlipCard::HideFlipCardButton() {
  RefreshTestInfo();
  m_view.m_contentGameObject->node().SetActive(false);
}

void ButtonFlipCard::OnAdFillChanged(AdFillType adType) {
  if (adType != AdFillType::Interstitial) return;
  m_isActive ? QueryIsExist() : RefreshTestInfo();
}

void ButtonFlipCard::OnClickButton() {
  // Hides the button before the dialog opens, so a second tap cannot open another, and ad changes
  // cannot bring it back.
  Freeze();
  openers::Dialog(eUIClassName::FlipCardDialog, [this](Node& dialog) {
    dialog.Require<UIFlipCardDialog>().interstitialADID = m_adId;
  });
}

void ButtonFlipCard::CheckTestInfo() {
  std::string& note = m_textPolicyInfo->text;
  // The first reason that holds wins, so a used-up day is reported even during a cool-down.
  if (!IsUnlocked()) {
    note = "Card Inactive";
  } else if (ClaimsLeft() <= 0) {
    note = "Card 3 Times";
  } else if (ADMgr::S().GetInterstitialADType(m_adId) == AdFillType::CoolDownTime) {
    note = "Card Cooldown";
  } else {
    note = "Card Policy: " + ADMgr::S().GetUsingFullADPolicyIndexInTest(m_adId);
  }
}

}  // namespace patience
