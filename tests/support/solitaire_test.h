#pragma once

#include "gameflow/game_mgr.h"
#include "lab/solitaire_play.h"
#include "solitaire/game_manager.h"
#include "solitaire/rules/boards.h"
#include "support/game_test.h"

namespace patience {

/// The older flow at the Solitaire table. Cards are named as the lab names them: "QS", "10H".
class SolitaireTest : public GameTest {
 protected:
  SolitaireTest() { Install("classic"); }

  void LaunchWithWins(int solitaireWins);
  /// Launches as a player with so many Solitaire wins, and taps into a game: with none, the
  /// tutorial.
  void StartSolitaire(int wins = 1);
  /// From the home screen, as a player starts a game.
  void TapIntoSolitaire();
  /// Replaces the cards of the running game. The waste cannot be given: draw it.
  void Arrange(const Solitaire::BoardText& text);

  /// These use the pointer, and then wait for the cards and the cool-down.
  void TapCard(std::string_view name);
  void DragCard(std::string_view name, std::string_view ontoPile);
  void PressStock();

  static GameManager& table() { return *GameManager::Instance(); }
  static GameData& record() { return *GameMgr::S().GetGameData(); }
  static lab::SeenCard SeenCard(std::string_view name);
  /// "-4D 9H 8S": bottom card first, and a minus for face down.
  static std::string PileText(const std::string& pile);
  static std::map<std::string, std::string> AllPiles();
};

}  // namespace patience
