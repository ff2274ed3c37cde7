#pragma once

#include "services/ads/banners/vo_dialog.h"

namespace patience {

struct VoUI {
  /// A node's rectangle as the host's ad calls take it: in pixels, with y from the screen's bottom
  /// to the rectangle's top edge. Zero without a camera.
  static Rect ToScreenRect(const Node& rcTrans);
};

/// A dialog with an area for the big banner. It holds that banner back while other dialogs are
/// open above it, and removes it when it closes.
class VoBbannerDlg : public VoDialog {
 public:
  /// The caller asks `ADMgr::AskForABBanner` first.
  void ShowBbannerAd(const Node* trans, int nADID);
  void HideBbannerAd();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnDialogMessage(VoDialog& dialog, Message message);

  Rect rect;
  int count = 0;  // dialogs opened over the banner
  bool shouldHideBbannerAd = false;
};

}  // namespace patience
