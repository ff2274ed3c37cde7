/*
 * Shows the ad's token and, on closing, reports it before destroying the node that the token lives
 * on.
 */
#include "tasks/developer/test_interstitial.h"

#include "engine/ui/text.h"
#include "services/bridge/lx_velta_messenger.h"

namespace patience {

void TestInterstitial::OnFirstFrame() { m_view.m_tokenText->text = "Token: " + token; }

void TestInterstitial::OnClickClose() {
  LxVeltaMessenger::onInterstitialDismissed(token);
  node().Destroy();
}

}  // namespace patience
