#pragma once

#include "engine/core/geometry.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

/// A dialog that holds the native ad. It keeps that ad back while other dialogs are open above it.
/// A subclass that shows the ad sets `rect` and `shouldHideNativeAd`, and counts itself in `refs`.
class VoNativeDlg : public VoDialog {
 public:
  /// With `reused`, the ad that another dialog holds counts too.
  static bool HasNativeAd(bool reused);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void HideNativeAd();

  static inline RunStatic<int> refs;  // the dialogs that hold the ad

  Rect rect;  // as `VoUI::ToScreenRect` gives it
  bool shouldHideNativeAd = false;

 private:
  void OnDialogMessage(VoDialog& dialog, Message message);

  int count = 0;  // dialogs opened over the ad
};

}  // namespace patience
