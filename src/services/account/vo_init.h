#pragma once

#include "engine/scene/node.h"

namespace patience {

/// Sets up the online services for a scene that carries it: the "Global" object with the service
/// components, the recovery of lives, and a logged-in player's mail and friends.
class VoInit : public Component {
 public:
  /// The template of "Global"; the service components are added to it.
  explicit VoInit(Prefab global) : m_global(std::move(global)) {}

 private:
  void OnCreate() override;

  void CreateGlobal();

  Prefab m_global;
};

}  // namespace patience
