/*
 * Gets the message receiver made, then on the first frame starts a timed wait that leads through
 * the consent check to the "game" scene.
 */
#include "shell/startup/loading_scene.h"

#include "data/config/vo_game_config.h"
#include "engine/services.h"
#include "services/ads/facades/ts_ad.h"
#include "shell/startup/platform.h"

namespace patience {
namespace {

constexpr float kFirstLaunchWait = 2.0f;
constexpr float kLaterLaunchWait = 0.3f;

// A launch counts as the first for as long as nothing is stored under this key.
bool IsFirstLaunch() { return Prefs().GetString(VoGameConfig::kABVersionKey).empty(); }

}  // namespace

void LoadingScene::OnCreate() { Platform::VeltaMessenger(); }

void LoadingScene::OnFirstFrame() {
  if (!IsFirstLaunch()) TsAd::OnAppUpdate();
  Run(DoGameInit());
}

Routine LoadingScene::DoGameInit() {
  co_await Seconds(IsFirstLaunch() ? kFirstLaunchWait : kLaterLaunchWait);
  ShowPPAlert();
}

void LoadingScene::ShowPPAlert() {
  if (!TsAd::NeedConsent()) return LoadGame();
  // Subscribed before the dialog opens, so that no answer can come too early; the handler takes
  // the subscription off again.
  TsAd::eventConsentDimiss->Add(this, &LoadingScene::OnAdConsentDismiss);
  TsAd::ShowConsent();
}

void LoadingScene::OnAdConsentDismiss(bool consent) {
  TsAd::eventConsentDimiss->RemoveAll(this);
  if (consent) LoadGame();
}

void LoadingScene::LoadGame() { Scene::Load("game"); }

}  // namespace patience
