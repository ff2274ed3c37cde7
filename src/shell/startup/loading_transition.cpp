/*
 * Hides a scene change behind an opaque cover. The request puts the cover up and starts a routine,
 * the routine starts the load, and the end of the load runs the caller's callback and fades the
 * cover out. The scene's name and the callback wait in members between these steps, where Cancel
 * can still drop them.
 */
#include "shell/startup/loading_transition.h"

#include "data/progress/data_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "shell/widgets/screen_fit.h"

namespace patience {

LoadingTransition* LoadingTransition::S() {
  const Node* node = Scene::Find("LoadingTransition");
  return node ? node->Get<LoadingTransition>() : nullptr;
}

void LoadingTransition::OnFirstFrame() {
  ShowLoading(false);
  AlphaChage(0);
}

void LoadingTransition::ShowLoading(bool isShow) {
  m_view.m_loadingContent->SetActive(isShow);
  if (isShow) SafeArea::FitToBottomInset(*m_view.m_safeArea);
}

void LoadingTransition::AlphaChage(float t) {
  m_view.m_rawImageBg->color.a = m_view.m_rawImageLogo->color.a = t;
}

void LoadingTransition::TransitionSceneAsync(std::string newScene,
                                             TransitionFinishedCallback callback) {
  newSceneName = std::move(newScene);
  newSceneDoneCallback = std::move(callback);
  if (const Sprite table = DataManager::S().GetSelectedShopBackground())
    m_view.m_rawImageBg->sprite = table;
  ShowLoading(true);
  AlphaChage(1);
  sceneLoadingOperation = Run(LoadingSceneAsync());
}

Routine LoadingTransition::LoadingSceneAsync() {
  // Lets a frame pass with the cover up before the load begins.
  co_await NextFrame();
  Scene::LoadAsync(newSceneName, Guard([this] { LoadingSceneCompleted(); }));
}

void LoadingTransition::LoadingSceneCompleted() {
  constexpr float kFadeSeconds = 0.15f;
  // Runs while the cover is still opaque, so what the callback changes in the new scene is not
  // seen happening.
  CallOnce(newSceneDoneCallback);
  newSceneName.clear();
  tween::Value(*this, 1, 0, kFadeSeconds, [this](float alpha) { AlphaChage(alpha); })
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this] { ShowLoading(false); });
}

void LoadingTransition::Cancel() {
  AlphaChage(0);
  // Stopping the routine first keeps a load that has not begun from starting; the next call deals
  // with one under way.
  sceneLoadingOperation.Cancel();
  Scene::CancelLoad(std::exchange(newSceneName, {}));
  newSceneDoneCallback = nullptr;
}

}  // namespace patience
