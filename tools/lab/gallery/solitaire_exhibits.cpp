/*
 * Stages Solitaire in play, left-handed, with a hint and as a tutorial. Each arrangement ends up
 * in Start, which stores the player and the win count before it launches, so preferences belong
 * ahead of that call.
 */
#include "engine/services.h"
#include "lab/gallery/exhibits.h"
#include "lab/solitaire_play.h"
#include "solitaire/game_manager.h"

namespace patience::lab {
namespace {

// Without a Solitaire win the game is the tutorial.
void Start(Driver& driver, int solitaireWins) {
  StoreSeasonedPlayer();
  Prefs().SetInt("TOTALSOLITAIREWINCOUNT", solitaireWins);
  LaunchQuietly(driver);
  StartSolitaire(driver);
}

void PlayOn(Driver& driver) {
  constexpr int kMoves = 40;
  Start(driver, 1);
  // Forty moves of 0.3 seconds make 12 seconds of play.
  for (int i = 0; i < kMoves; ++i) {
    GameManager::Instance()->AutoMove(true);
    driver.Wait(0.3f);
  }
  driver.Wait(1);
}

void DrawThreeLeftHanded(Driver& driver) {
  // StoreSeasonedPlayer runs after these two lines, inside PlayOn, so it must leave both keys
  // alone.
  Prefs().SetInt("DRAWTHREECARD", 1);
  Prefs().SetInt("USELEFTHAND", 1);
  PlayOn(driver);
}

void ShowHint(Driver& driver) {
  PlayOn(driver);
  GameManager::Instance()->OnClickHint();
  driver.Wait(0.3f);
}

void ShowTutorial(Driver& driver) {
  Start(driver, 0);
  // The wait is for the finger to exist; the fixed time after it picks the moment shown.
  driver.WaitUntil([] { return Scene::Find("GuideFinger") != nullptr; });
  driver.Wait(2.8f);
}

}  // namespace

std::vector<Exhibit> SolitaireExhibits() {
  return {{"screens/Solitaire", PlayOn, "classic"},
          {"screens/Solitaire-left-three", DrawThreeLeftHanded, "classic"},
          {"screens/Solitaire-hint", ShowHint, "classic"},
          {"screens/Solitaire-tutorial", ShowTutorial, "classic"}};
}

}  // namespace patience::lab
