#include "services/ads/banners/vo_bbanner_dlg.h"

#include "engine/scene/camera.h"
#include "engine/ui/kit/kit.h"
#include "services/ads/ad_mgr.h"

namespace patience {

Rect VoUI::ToScreenRect(const Node& rcTrans) {
  if (!Camera::Main()) return {};
  const Rect pixels = Camera::WorldToScreenMap().Bounds(rcTrans.WorldRect());
  return {pixels.x, pixels.y + pixels.height, pixels.width, pixels.height};
}

void VoBbannerDlg::ShowBbannerAd(const Node* trans, int nADID) {
  if (!trans) return;
  ForceHideAD();
  shouldHideBbannerAd = true;
  // The host's ad does not follow the dialog, so the area is measured where it will come to rest.
  kit::FinishEaseIn(*trans);
  for (Node* above = trans->Parent(); above; above = above->Parent()) above->Layout();
  rect = VoUI::ToScreenRect(*trans);
  ADMgr::S().ShowBbanner(nADID, rect.x, rect.y, rect.width, rect.height);
}

void VoBbannerDlg::HideBbannerAd() {
  if (std::exchange(shouldHideBbannerAd, false)) ADMgr::S().HideBbanner();
}

void VoBbannerDlg::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  eventMessage->Add(this, &VoBbannerDlg::OnDialogMessage);
}

void VoBbannerDlg::OnDestroy() {
  eventMessage->Remove(this, &VoBbannerDlg::OnDialogMessage);
  HideBbannerAd();
  // The dialogs above will not find this one any more when they close.
  if (std::exchange(count, 0) > 0) ADMgr::S().ResumeBbanner();
  VoDialog::OnDestroy();
}

void VoBbannerDlg::OnDialogMessage(VoDialog& dialog, Message message) {
  if (&dialog == this || !shouldHideBbannerAd) return;
  if (message == Message::Start) {
    if (count++ == 0) ADMgr::S().PauseBbanner();
  } else if (count > 0 && --count == 0) {
    ADMgr::S().ResumeBbanner();
  }
}

}  // namespace patience
