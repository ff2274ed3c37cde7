/*
 * Handles the share button along two paths. A player who can earn the reward gets the dialog,
 * which shares on a tap and pays on success; for others Show shares at once, with a static handler
 * since there is no dialog to hear the result. Both handlers subscribe to eventMessengerShare for
 * one result and then leave it.
 */
#include "tasks/sharing/ui_fb_messenger_invite_dialog.h"

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "framework/event_system.h"
#include "services/ads/banners/vo_bbanner_dlg.h"
#include "services/bridge/wn_jni.h"
#include "shell/screens/ui_mgr.h"
#include "shell/sfx_mgr.h"
#include "tasks/sharing/vo_share.h"

namespace patience {
namespace {

constexpr int kWinsForReward = 10;

void ShareFrom(const Node& button) {
  VoShare::Share2Messenger(VoUI::ToScreenRect(button));
  WnJni::SetIsPausedByApp(true);
}

void MarkSharedToday() {
  PlayerStorageMgr::S().set_lastMessengerShareDay(DateTime::Today().DateText());
  Halvo::Send(Halvo::eUICommonMessage::RefreshFBMessengerIcon);
}

}  // namespace

void UIFBMessengerInviteDialog::Show(const Node& shareButton, bool bResult) {
  const auto& player = PlayerStorageMgr::S();
  // Kept in a static because the share's result arrives after Show has returned.
  s_bResult = bResult;
  // The reward needs the setting switched on, a first play at least a day ago and ten wins: a
  // player with 12 wins on the first day still shares unpaid.
  s_hasReward = VoGameConfig::GetShareHasReward() && player.daysAfterFirstPlayDate() >= 1 &&
                player.totalWinCount() >= kWinsForReward && !bResult;
  if (*s_hasReward) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::current()->OpenUIDialog(eUIClassName::FBMessengerInviteDialog);
  } else {
    ShareFrom(shareButton);
    VoShare::eventMessengerShare->Add(OnShareDidFinishedStatic);
  }
}

void UIFBMessengerInviteDialog::OnShareDidFinishedStatic(bool succeed) {
  // Left subscribed, this would also answer later shares, among them those made from the dialog.
  VoShare::eventMessengerShare->Remove(OnShareDidFinishedStatic);
  // A share from the result dialog's button does not mark the day as shared.
  if (succeed && !*s_bResult) MarkSharedToday();
}

void UIFBMessengerInviteDialog::OnFirstFrame() {
  VoDialog::OnFirstFrame();
  auto& player = PlayerStorageMgr::S();
  player.set_showMessengerSharePanelCount(SaturatingAdd(player.showMessengerSharePanelCount(), 1));
  m_view.m_shareButton->onClick.Add(this, &UIFBMessengerInviteDialog::OnClickShare);
  m_view.m_closeButton->onClick.Add(this, &UIFBMessengerInviteDialog::OnClickClose);
}

void UIFBMessengerInviteDialog::OnClickShare() {
  SFXMgr::S().Basic(BasicSound::Tap);
  VoShare::eventMessengerShare->Add(this, &UIFBMessengerInviteDialog::OnShareDidFinished);
  ShareFrom(m_view.m_shareButton->node());
}

void UIFBMessengerInviteDialog::OnShareDidFinished(bool succeed) {
  VoShare::eventMessengerShare->Remove(this, &UIFBMessengerInviteDialog::OnShareDidFinished);
  // The buttons still work after a failure, and the next tap on Share subscribes again.
  if (!succeed) return;
  // Close also runs closeCallback, so that callback comes before the coins are added.
  Close();
  DataManager::S().AddCoin(kRewardCoins, /*bPlayAddCoinAction=*/true);
  MarkSharedToday();
}

void UIFBMessengerInviteDialog::OnClickClose() {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  Close();
}

void UIFBMessengerInviteDialog::Close() {
  m_view.m_shareButton->interactable = m_view.m_closeButton->interactable = false;
  UIMgr::current()->CloseUIDialog(eUIClassName::FBMessengerInviteDialog);
  CallOnce(closeCallback);
}

}  // namespace patience
