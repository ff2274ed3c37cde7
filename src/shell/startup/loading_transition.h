/*
 * Holds the state of one covered scene change, from the request to the end of the load, and the
 * parts of the cover that it drives.
 */
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

class Image;

/// Covers the screen while a scene is loaded again.
class LoadingTransition final : public Component {
 public:
  using TransitionFinishedCallback = Action;

  // The methods use these four without a null check, so all must be set.
  struct View {
    Ref<Node> m_loadingContent;
    Ref<Node> m_safeArea;
    Ref<Image> m_rawImageBg;
    Ref<Image> m_rawImageLogo;
  };

  explicit LoadingTransition(View view) : m_view(std::move(view)) {}

  /// That of the node "LoadingTransition", or null.
  static LoadingTransition* S();

  void TransitionSceneAsync(std::string newScene, TransitionFinishedCallback callback = {});
  void Cancel();
  // Stays true through the fade, since the content is switched off only when that ends.
  bool GetIsShowing() const { return m_view.m_loadingContent->ActiveSelf(); }
  void ShowLoading(bool isShow);
  void AlphaChage(float t);

 private:
  void OnFirstFrame() override;
  Routine LoadingSceneAsync();
  void LoadingSceneCompleted();

  // Emptied when the load completes or is cancelled.
  std::string newSceneName;
  View m_view;
  TransitionFinishedCallback newSceneDoneCallback;
  Task sceneLoadingOperation;
};

Node& BuildLoadingTransition(Node& parent);

}  // namespace patience
