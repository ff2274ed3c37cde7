/*
 * Shares one native ad among dialogs through the static count refs, hiding it while another dialog
 * is open above its holder.
 */
#include "services/ads/banners/vo_native_dlg.h"

#include "framework/log.h"
#include "services/ads/facades/ts_ad.h"

namespace patience {

bool VoNativeDlg::HasNativeAd(bool reused) { return (reused && *refs > 0) || TsAd::HasNativeAd(); }

void VoNativeDlg::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  eventMessage->Add(this, &VoNativeDlg::OnDialogMessage);
}

void VoNativeDlg::OnDestroy() {
  eventMessage->RemoveAll(this);
  HideNativeAd();
  VoDialog::OnDestroy();
}

void VoNativeDlg::HideNativeAd() {
  if (!std::exchange(shouldHideNativeAd, false)) return;
  // The last holder has the ad cleaned up; earlier ones merely hide it, so that it can be shown
  // again for the others.
  const bool othersHoldIt = --*refs > 0;
  // Then a dialog above this one is showing the ad.
  if (othersHoldIt && count > 0) return;
  TsAd::HideNativeAd(!othersHoldIt);
  if (*refs < 0) Halvo::Log::e("refs < 0 ==> {0}", *refs);
}

void VoNativeDlg::OnDialogMessage(VoDialog& dialog, Message message) {
  if (&dialog == this || !shouldHideNativeAd) return;
  if (message == Message::Start) {
    if (++count == 1) TsAd::HideNativeAd(false);
  } else if (count > 0 && --count == 0) {
    // The area is set again before showing, because a dialog above may have moved the ad to its
    // own.
    TsAd::SetNativeAdRect(rect.x, rect.y, rect.width, rect.height);
    TsAd::ShowNativeAd("", "");
  }
}

}  // namespace patience
