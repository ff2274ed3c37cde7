#include "tasks/developer/test_interstitial.h"

#include "engine/ui/text.h"
#include "services/bridge/lx_velta_messenger.h"

namespace patience {

TestInterstitial::TestInterstitial(Text& tokenText) : m_tokenText(tokenText) {}

void TestInterstitial::OnFirstFrame() { m_tokenText->text = "Token: " + token; }

void TestInterstitial::OnClickClose() {
  LxVeltaMessenger::onInterstitialDismissed(token);
  node().Destroy();
}

}  // namespace patience
