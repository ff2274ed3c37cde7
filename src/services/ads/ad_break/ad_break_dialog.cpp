/*
 * Turns a tap on the skip button into a `SkipDealAd` message for others to handle.
 */
#include "services/ads/ad_break/ad_break_dialog.h"

#include "engine/ui/button.h"
#include "framework/event_system.h"

namespace patience {

void AdBreakDialog::OnFirstFrame() {
  m_view.m_buttonSkipAd->onClick.Add(this, [] { Halvo::Send(Halvo::eGameMessage::SkipDealAd); });
}

}  // namespace patience
