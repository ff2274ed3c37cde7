/*
 * Sends the recommendation through the system's share sheet and the feedback through a mailto:
 * address. A share subscribes for its result before it starts, and passes that result on through
 * eventMessengerShare.
 */
#include "tasks/sharing/vo_share.h"

#include "engine/io/url.h"
#include "engine/services.h"
#include "services/bridge/wn_jni.h"
#include "services/service_settings.h"
#include "tasks/sharing/ts_velta_share.h"

namespace patience {

void VoShare::Share2Messenger(const Rect& sourceRect) {
  TsVeltaShare::eventShareResult->Add(OnOSShareDidFinished);
  TsVeltaShare::ShareViaOS(Tr("ShareMessageContent"), service_settings::ShareLink(), "",
                           sourceRect);
}

void VoShare::OnOSShareDidFinished(bool succeed) {
  // Removed before the event is raised, so that a listener which shares again at once does not
  // lose its new subscription.
  TsVeltaShare::eventShareResult->Remove(OnOSShareDidFinished);
  eventMessengerShare->Raise(succeed);
}

void VoShare::Feedback2Mail() {
  const auto subject = Tr("Email Title", WnJni::GetBundleDisplayName(), WnJni::GetAppVersion());
  const auto body = fmt::format("{}\n\n{} {}", Tr("Email Body"), Application::DeviceModel(),
                                Application::OperatingSystem());
  // Subject and body are encoded because a bare "&" in either would end its field, and the body
  // contains line breaks.
  WnJni::OpenURL(fmt::format("mailto:{}?subject={}&body={}", service_settings::SupportAddress(),
                             PercentEncoded(subject), PercentEncoded(body)));
}

}  // namespace patience
