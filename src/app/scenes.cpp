/*
 * Defines how the two scenes are built and starts the first. LaunchGame registers a builder under
 * each name and loads "loading", which shows the splash, the loading component and the crash
 * reporter. The "game" builder then sets up the camera and canvas, the shared resources, the
 * screen manager and, last, `Inits`. `Inits` receives functions rather than finished nodes, so the
 * global services are not built by the scene builder itself.
 */
#include "app/scenes.h"

#include "app/screen_table.h"
#include "data/config/vo_game_config.h"
#include "engine/io/localisation.h"
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "engine/ui/canvas.h"
#include "gameflow/win/result/result_bonus_box_behaviour.h"
#include "rewards/daily_tasks/daily_bonus_chest_behaviour.h"
#include "rewards/offers/fly_box/ui_fly_box.h"
#include "rewards/offers/retain_bonus/retain_bonus_chest_behaviour.h"
#include "rewards/star_box/bonus_chest_behaviour.h"
#include "rewards/win_animations/win_animations.h"
#include "services/analytics/crash_reporter.h"
#include "services/server/vo_i_server.h"
#include "shell/net/network.h"
#include "shell/res_mgr.h"
#include "shell/startup/calculate_fps.h"
#include "shell/startup/inits.h"
#include "shell/startup/loading_scene.h"
#include "shell/startup/loading_transition.h"
#include "shell/widgets/screen_fit.h"
#include "solitaire/table_view.h"
#include "solitaire/views/game_back_ground.h"
#include "spider/cards/spider_card.h"

namespace patience {
namespace {

/// The camera and the interface root, with which each scene begins.
Node& AddStage(Node& root) {
  root.AddChild("Main Camera").Add<Camera>();
  Node& canvas = AddRootCanvas("Canvas", SortingLayer::Default);
  canvas.Add<ScaleCanvas>();
  canvas.Add<AudioSource>();
  return canvas;
}

/// The services that outlive the screens. Both flows need the same.
Node& BuildGlobal(Node& parent) {
  // Needs a current `UIMgr`, because the table is built on its canvas; the game scene therefore
  // adds that manager before it hands this function to `Inits`.
  Node& global = parent.AddChild();
  global.Add<VoGameConfig>();
  global.Add<VoIServer>();
  global.Add<Network>();
  BuildSolitaireTable(global, UIMgr::current()->Canvas());
  return global;
}

void AddResources(Node& root) {
  auto& resources = root.AddChild("ResMgr").Add<ResMgr>();
  resources.m_prefabWinAnimations = WinAnimationTemplates();

  resources.m_prefabParticleSuit = Spider::BuildSuitParticle;

  // The text keys are the link to the code that asks for a box, so renaming one here breaks its
  // lookups without a compile error.
  resources.m_bonusBoxPrefabs["ResultBonusBox"] = BuildResultBonusBox;
  resources.m_bonusBoxPrefabs["BonusChest"] = BuildBonusChest;
  resources.m_bonusBoxPrefabs["RetainBonusChest"] = BuildRetainBonusChest;
  resources.m_bonusBoxPrefabs["DailyBonusChest"] = BuildDailyBonusChest;
}

void BuildLoadingScene(Node& root) {
  BuildSplash(AddStage(root));
  root.AddChild("LoadingScene").Add<LoadingScene>();

  Node& reporter = root.AddChild("CrashReporter");
  // Loading "game" replaces this scene, and the reporter has to survive that to cover the play
  // itself.
  reporter.KeepAcrossScenes();
  reporter.Add<CrashReporter>();
}

// Creation steps run in this order, so `Inits` comes last and finds everything ready.
void BuildGameScene(Node& root) {
  Node& canvas = AddStage(root);
  BuildGameBackGround(canvas);

  AddResources(root);
  root.AddChild("UIMgr").Add<UIMgr>(AllScreenTemplates());
  BuildFlyBox(canvas);

  Node& inits = root.AddChild("Inits");
  inits.Add<CalculateFPS>();
  inits.Add<Inits>(BuildGlobal, BuildGlobal, BuildLoadingTransition);
}

}  // namespace

void LaunchGame() {
  // Read before any scene is built, so the first texts on screen can already be in the chosen
  // language.
  Languages().ReadStoredChoice();
  Scene::Register("loading", BuildLoadingScene);
  Scene::Register("game", BuildGameScene);
  Scene::Load("loading");
}

}  // namespace patience
