#pragma once

#include "engine/core/run_static.h"
#include "services/ads/banners/vo_dialog.h"

namespace patience {

class Button;

/// Offers coins for sharing the game with friends. A share that fails leaves it open.
class UIFBMessengerInviteDialog final : public VoDialog {
 public:
  static constexpr int kRewardCoins = 50;

  struct View {
    Ref<Button> m_shareButton;
    Ref<Button> m_closeButton;
  };

  explicit UIFBMessengerInviteDialog(View view) : m_view(std::move(view)) {}

  /// What a share button does: opens the dialog for a player who can earn the reward, and shares at
  /// once, unpaid, for any other. `bResult` marks the result dialog's button, which never pays.
  static void Show(const Node& shareButton, bool bResult);

  Action closeCallback;

 private:
  void OnFirstFrame() override;

  static void OnShareDidFinishedStatic(bool succeed);
  void OnShareDidFinished(bool succeed);
  void OnClickShare();
  void OnClickClose();
  void Close();

  // Of the last `Show`.
  static inline RunStatic<bool> s_hasReward, s_bResult;

  View m_view;
};

Node& BuildFBMessengerInviteDialog(Node& parent);

}  // namespace patience
