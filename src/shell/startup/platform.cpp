/*
 * Finds or makes the receiver's node, and keeps a reference so that later calls skip the search.
 */
#include "shell/startup/platform.h"

#include "engine/scene/scene.h"
#include "framework/log.h"

namespace patience {

LxVeltaMessenger* Platform::VeltaMessenger() {
  if (!*veltaMessenger && !*LxVeltaMessenger::applicationIsQuitting) {
    Node* node = Scene::Find("VeltaMessenger");
    if (!node) {
      node = &Scene::AddRoot("VeltaMessenger");
      node->KeepAcrossScenes();
    }
    veltaMessenger = node->Add<LxVeltaMessenger>();
  }
  return veltaMessenger->Get();
}

void Platform::Init() {
  // The flag is set before the work, so a second call does nothing even if the first one failed.
  if (std::exchange(*isInited, true)) return;
  if (!VeltaMessenger()) Halvo::Log::e("VeltaMessenger Init Failed!");
}

}  // namespace patience
