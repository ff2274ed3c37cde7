#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The first scene: waits a moment, settles the consent question, and loads the game.
class LoadingScene final : public Component {
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine DoGameInit();
  void ShowPPAlert();
  void OnAdConsentDismiss(bool consent);
  static void LoadGame();
};

/// The emblem and the name of the game, over the felt.
void BuildSplash(Node& canvas);

}  // namespace patience
