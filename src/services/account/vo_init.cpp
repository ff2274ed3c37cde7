/*
 * Prepares the online services when a scene with `VoInit` is created. The platform starts first,
 * then "Global" is made unless it exists, and only then is the player's record tied to the
 * recovery that "Global" carries. Mail and friends follow only for a logged-in player.
 */
#include "services/account/vo_init.h"

#include "data/config/vo_game_config.h"
#include "engine/services.h"
#include "services/account/vo_game_data.h"
#include "services/account/vo_mail_data.h"
#include "services/account/vo_recovery.h"
#include "services/account/vo_timer_mgr.h"
#include "services/analytics/ts_sta.h"
#include "services/bridge/wn_jni.h"
#include "services/server/vo_i_server.h"
#include "shell/net/network.h"
#include "shell/startup/platform.h"

namespace patience {
namespace {

constexpr const char* kGlobalName = "Global";

void StartOncePerRun() {
  if (*Platform::isInited) return;
  Platform::Init();
  WnJni::CacheStartInterstitial();
  Application::KeepScreenAwake();
  TsSta::Start(TsSta::kAppId);
}

// The player's record lasts for the run, and so outlives the recovery.
void Wire(VoRecovery& recovery, VoGameData* player) {
  // Both providers must be set before the recovery's first frame, which otherwise returns without
  // loading a count or a stamp.
  recovery.timesDelegate = std::bind_front(&VoGameData::GetTimes, player);
  recovery.nextTimeStampDelegate = std::bind_front(&VoGameData::GetNextTimeStamp, player);
  recovery.eventTimesChanged.Add(player, &VoGameData::OnTimesChanged);
  recovery.eventNextTimeStampChanged.Add(player, &VoGameData::OnNextTimeStampChanged);
}

}  // namespace

void VoInit::OnCreate() {
  StartOncePerRun();
  // "Global" is kept across scenes, so a later scene finds it by name and adds no second set of
  // services.
  if (!Scene::Find(kGlobalName)) CreateGlobal();

  VoGameData* player = VoGameData::ShareInstance();
  if (!player) return;
  if (VoRecovery* recovery = VoRecovery::current()) Wire(*recovery, player);
  if (!player->IsLogin()) return;
  if (VoMailData* mailBox = VoMailData::ShareInstance()) mailBox->ReadMail();
  if (player->IsFriendExpired()) player->UpdateFriends();
}

void VoInit::CreateGlobal() {
  Node& global = Instantiate(m_global);
  global.name = kGlobalName;
  global.KeepAcrossScenes();
  global.Add<Network>();
  global.Add<VoTimerMgr>();
  global.Add<VoIServer>();
  global.Add<VoGameConfig>();
  global.Add<VoRecovery>();
}

}  // namespace patience
