/*
 * Lets the player switch notifications and paints the rows to match. Each click handler writes the
 * new state to VoPush and ends in OnSwitchChanged, which has VoPush refresh before the rows are
 * painted from it. RefreshNotification reads everything afresh, so it can be repeated whenever a
 * state may have changed.
 */
#include "tasks/settings/notification_settings.h"

#include "data/config/vo_game_config.h"
#include "engine/ui/button.h"
#include "shell/sfx_mgr.h"
#include "tasks/notifications/vo_push.h"
#include "tasks/settings/setting_controls.h"

namespace patience {

void NotificationSettings::OnFirstFrame() {
  m_view.m_buttonBase->onClick.Add(this, &NotificationSettings::onClickPushBase);
  m_view.m_buttonReward->onClick.Add(this, &NotificationSettings::onClickPushReward);
  m_view.m_buttonCommon->onClick.Add(this, &NotificationSettings::onClickPushCommon);
}

// The player may have been to the system's settings.
void NotificationSettings::OnPause(bool paused) {
  constexpr float kDelay = 0.1f;
  if (!paused) After(kDelay, [this] { RefreshNotification(); });
}

void NotificationSettings::RefreshNotification() {
  Node& block = *m_view.m_goNotification;
  block.SetActive(VoGameConfig::GetNotificationSettingIsOpen());
  if (!block.ActiveSelf()) return;

  const VoPush& push = VoPush::S();
  // The master switch is drawn as on only if a kind is on as well. The block is then 3 * 65 = 195
  // high, and otherwise 65 with both kinds hidden.
  const bool expanded =
      push.basePushIsOpen() && (push.rewardPushIsOpen() || push.commonPushIsOpen());
  block.sizeDelta.y = (expanded ? 3 : 1) * kRowHeight;
  m_view.m_buttonReward->node().SetActive(expanded);
  m_view.m_buttonCommon->node().SetActive(expanded);
  PaintSwitch(*m_view.m_buttonBase, expanded);
  PaintSwitch(*m_view.m_buttonReward, push.rewardPushIsOpen());
  PaintSwitch(*m_view.m_buttonCommon, push.commonPushIsOpen());
}

void NotificationSettings::onClickPushBase() {
  VoPush& push = VoPush::S();
  push.set_basePushIsOpen(!push.basePushIsOpen());
  // With both kinds off the block would stay folded although the master is on, so both are turned
  // on. If either is on already, the player's choice is kept.
  if (push.basePushIsOpen() && !push.rewardPushIsOpen() && !push.commonPushIsOpen()) {
    push.set_rewardPushIsOpen(true);
    push.set_commonPushIsOpen(true);
  }
  OnSwitchChanged();
}

void NotificationSettings::onClickPushReward() {
  VoPush::S().set_rewardPushIsOpen(!VoPush::S().rewardPushIsOpen());
  OnSwitchChanged();
}

void NotificationSettings::onClickPushCommon() {
  VoPush::S().set_commonPushIsOpen(!VoPush::S().commonPushIsOpen());
  OnSwitchChanged();
}

void NotificationSettings::OnSwitchChanged() {
  SFXMgr::S().Basic(BasicSound::Tap);
  VoPush::S().RefreshNotification();
  RefreshNotification();
}

}  // namespace patience
