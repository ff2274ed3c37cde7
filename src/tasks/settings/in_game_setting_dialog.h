#pragma once

#include "services/ads/banners/vo_dialog.h"
#include "tasks/settings/setting_controls.h"

namespace patience {

/// The older flow's short settings over a running game, whose clock it stops. `TableSettings` works
/// its other rows.
class InGameSettingDialog final : public VoDialog {
 public:
  struct View {
    Ref<Node> m_goSuitSetting;
    ToggleList m_togglesSuitCount;
    Ref<Button> m_buttonDraw3Card;  // a switch, and its whole row
    Ref<Node> m_goThemeSetting;
    Ref<Button> m_buttonBag;
    Ref<Button> m_buttonClose;
  };

  explicit InGameSettingDialog(View view) : m_view(std::move(view)) {}

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ChooseRows();
  void RefreshSuitCount();
  void RefreshDraw3Cards();

  void OnClickClose();
  void onClickBag();
  void onClickSettingSuitCount(int index);
  void onClickDraw3Cards();

  View m_view;
};

/// This dialog in the older flow, and the whole `SettingPanel` in the newer one, which has no home
/// screen to open that from.
Node& BuildInGameSettingDialog(Node& parent);

}  // namespace patience
