#pragma once

#include "gameflow/game_mgr.h"

namespace patience {

/// The choice between Spider and Solitaire.
class StartGameModeDialog final : public Component {
 public:
  // TODO: the dialog; for now Spider is chosen.
  static void Show(bool /*bChallenge*/) {
    GameMgr::S().StartGame(eGameDealType::Play, 0, 1, GameMgr::kAnyGameNumber, eGameType::Spider);
  }
};

}  // namespace patience
