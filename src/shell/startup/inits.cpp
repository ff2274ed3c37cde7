#include "shell/startup/inits.h"

#include <nlohmann/json.hpp>

#include "data/config/vo_game_config.h"
#include "data/progress/data_manager.h"
#include "data/storage/json_data.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/scene/input.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "gameflow/game_mgr.h"
#include "gameflow/guide/guide_mgr.h"
#include "services/analytics/vo_adjust.h"
#include "services/analytics/vo_sta_record.h"
#include "shell/startup/calculate_fps.h"
#include "shell/startup/platform.h"
#include "tasks/tasks_mgr.h"

namespace patience {
namespace {

constexpr int kFrameRate = 60;
// A fiftieth of the canvas's height. In units, so that a drag begins as soon on a tall screen,
// where the cards are narrow in pixels, as on any other: else a run could not be dragged to the
// next column.
constexpr float kDragThresholdUnits = CanvasScaler::kReferenceSize.y / 50;
constexpr int kWinsOfAKnownPlayer = 2;

void StartAnalytics() {
  const std::string group = VoGameConfig::DrawABVersion();
  std::string extra;
  if (PlayerStorageMgr::S().totalWinCount() < kWinsOfAKnownPlayer) {
    extra = JsonData{{"os_info", Application::OperatingSystem()},
                     {"os_type", Application::DeviceModel()}}
                .dump();
  }
  TsSta::Start(TsSta::kAppId, WnJni::GetDeviceId(), group, "", extra);
}

void ReplacePersistent(const std::string& name, const Prefab& prefab) {
  if (Node* old = Scene::Find(name)) old->Destroy();
  Node& made = Instantiate(prefab);
  made.name = name;
  made.KeepAcrossScenes();
}

}  // namespace

Inits::Inits(Prefab global, Prefab globalV2, Prefab loadingTransition)
    : m_prefabGlobalRes(std::move(global)),
      m_prefabGlobalResV2(std::move(globalV2)),
      m_prefabLoadingTransition(std::move(loadingTransition)) {}

void Inits::OnCreate() {
  PlayerStorageMgr::S().InitData();
  if (!*Platform::isInited) StartServices();
  // The flow follows the group that analytics was started with, so this comes after that.
  ReplacePersistent("Global",
                    VoGameConfig::VersionIsNew() ? m_prefabGlobalResV2 : m_prefabGlobalRes);
  ReplacePersistent("LoadingTransition", m_prefabLoadingTransition);
  DataManager::S().InitData();
  GuideMgr::S().SetGuideStepToKeyStep();
  // The screens of a reloaded scene are new, and the flow must open its bars on them.
  if (auto* stale = Scene::FindComponent<GameMgr>(); stale && !stale->ServesTheseScreens())
    stale->Reset();
  GameMgr::S().InitData();
  // Made only after a win, the scheduler would take a fresh install for an upgrade.
  TasksMgr::S();
}

void Inits::StartServices() {
  Platform::Init();
  WnJni::DoInitSdk();
  WnJni::CacheStartInterstitial();
  if (WnJni::IsLowEndDevice()) TsAd::EnablePlacement("banner_0", false);
  Application::KeepScreenAwake();
  if (!TsSta::IsStarted()) StartAnalytics();
  VoAdjust::Launch();
  if (WnJni::IsTestOn("fps")) node().Require<CalculateFPS>().drawOnGUI = true;
}

void Inits::OnFirstFrame() {
  Application::SetTargetFrameRate(kFrameRate);
  Input::SetDragThreshold(static_cast<int>(kDragThresholdUnits * CanvasScaler::PixelsPerUnit()));
  TsAd::eventClick->Add(OnAdClick);
  TsAd::eventReward->Add(OnAdRewarded);
  TsAd::eventPresent->Add(OnAdPresent);
}

void Inits::OnPause(bool paused) {
  if (!paused) VoStaRecord::OnEventAppOpen();
}

void Inits::OnAdClick(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&) {
  if (adType == TsAd::AdType::Interstitial)
    VoStaRecord::OnEventAdClick(TsSta::AdType::Interstitial);
}

void Inits::OnAdRewarded(TsAd::AdType, const TsAd::Text&, const TsAd::Text&) {
  VoStaRecord::OnEventAdRewarded(TsSta::AdType::Rewardedvideo);
}

void Inits::OnAdPresent(TsAd::AdType adType, const TsAd::Text&, const TsAd::Text&) {
  constexpr std::pair<TsAd::AdType, TsSta::AdType> kRecorded[] = {
      {TsAd::AdType::Banner, TsSta::AdType::Banner},
      {TsAd::AdType::Bbanner, TsSta::AdType::Bbanner},
      {TsAd::AdType::Interstitial, TsSta::AdType::Interstitial},
      {TsAd::AdType::RewardedVideo, TsSta::AdType::Rewardedvideo},
      {TsAd::AdType::Native, TsSta::AdType::Native},
  };
  for (const auto& [shown, recorded] : kRecorded) {
    if (shown == adType) VoStaRecord::OnEventAdPresent(recorded);
  }
}

}  // namespace patience
