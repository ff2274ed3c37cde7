#pragma once

#include "engine/scene/node.h"

namespace patience {

class Button;

/// The settings panel's block of notification switches, which a remote switch shows. The two kinds
/// fold away under the master switch while no notification can come.
class NotificationSettings final : public Component {
 public:
  static constexpr float kRowHeight = 65;

  struct View {
    Ref<Node> m_goNotification;
    Ref<Button> m_buttonBase, m_buttonReward, m_buttonCommon;  // each is its whole row
  };

  explicit NotificationSettings(View view) : m_view(std::move(view)) {}

  void RefreshNotification();

 private:
  void OnFirstFrame() override;
  void OnPause(bool paused) override;

  void onClickPushBase();
  void onClickPushReward();
  void onClickPushCommon();
  void OnSwitchChanged();

  View m_view;
};

}  // namespace patience
