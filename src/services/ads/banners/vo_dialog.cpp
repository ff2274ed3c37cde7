/*
 * Pairs one banner pause with one resume through hideAD, and raises the start and end messages
 * that the banner dialogs listen to.
 */
#include "services/ads/banners/vo_dialog.h"

#include "services/ads/ad_mgr.h"

namespace patience {

void VoDialog::ForceHideAD() {
  // A second call must not pause again, since OnDisable resumes once.
  if (!std::exchange(hideAD, true)) _HideAD();
}

void VoDialog::_HideAD() const {
  if (hideAD) ADMgr::S().PauseBanner();
}

void VoDialog::OnFirstFrame() {
  UIDialog::OnFirstFrame();
  eventMessage->Raise(*this, Message::Start);
}

void VoDialog::OnDisable() {
  if (hideAD) ADMgr::S().ResumeBanner();
}

void VoDialog::OnDestroy() {
  UIDialog::OnDestroy();
  eventMessage->Raise(*this, Message::OnDestroy);
}

}  // namespace patience
