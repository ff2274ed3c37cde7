#pragma once

#include "gameflow/game_mgr.h"

namespace patience {

/// Deals afresh, dropping the saved game that would otherwise be resumed.
inline void StartNewSpiderGame(int suitCount = GameMgr::kStoredSuitCount,
                               int gameNumber = GameMgr::kAnyGameNumber) {
  GameMgr::S().ClearGame();
  GameMgr::S().StartGame(eGameDealType::Play, 0, suitCount, gameNumber, eGameType::Spider);
}

}  // namespace patience
