#include "services/ads/ad_break/ad_break_dialog.h"

#include "engine/ui/button.h"
#include "framework/event_system.h"

namespace patience {

AdBreakDialog::AdBreakDialog(Button& skip) : m_buttonSkipAd(skip) {}

void AdBreakDialog::OnFirstFrame() {
  m_buttonSkipAd->onClick.Add(this, [] { Halvo::Send(Halvo::eGameMessage::SkipDealAd); });
}

}  // namespace patience
