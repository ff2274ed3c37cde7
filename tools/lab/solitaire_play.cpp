/*
 * Works the Solitaire table through taps and drags at the points that `SolitairePiles` reports.
 * `WinSolitaire` gets the tutorial out of the way, solves the table as it then lies and hands each
 * move to `MakeMove`. After each move it compares the game's own record, so it stops as soon as
 * table and solution part ways.
 */
#include "lab/solitaire_play.h"

#include "engine/scene/scene.h"
#include "gameflow/game_mgr.h"
#include "lab/look.h"
#include "solitaire/game_manager.h"
#include "solitaire_solver/solver.h"

namespace patience::lab {

std::string PileName(Solitaire::Place place) {
  // The stock and the waste have fixed names; any other place is a column or a foundation with its
  // number, such as "column3".
  if (place == Solitaire::kStock) return "stock";
  if (place == Solitaire::kWaste) return "waste";
  return (place.status == CardStatus::Table ? "column" : "foundation") +
         std::to_string(place.column);
}

void StartSolitaire(Rig& rig) {
  constexpr float kDealingTime = 1.5f;
  GameMgr::S().StartGame(eGameDealType::Play, 0, GameMgr::kStoredSuitCount, GameMgr::kAnyGameNumber,
                         eGameType::Solitaire);
  rig.Wait(kDealingTime);
}

void MakeMove(Rig& rig, const Solitaire::Move& move) {
  const Piles piles = SolitairePiles();
  // Drawing from the stock and turning the waste back are the same tap, at the pile's own point,
  // which exists even when it is empty.
  if (move.from == Solitaire::kStock || move.to == Solitaire::kStock) {
    rig.Tap(piles.at("stock").at);
  } else {
    const auto& cards = piles.at(PileName(move.from)).cards;
    // The cards that move are the last ones: 3 out of 7 are gripped at index 4. A count larger
    // than the pile makes `at` throw.
    const Vec2 grip = cards.at(cards.size() - move.count).at;
    const SeenPile& target = piles.at(PileName(move.to));
    const auto tapped = LegalPlaces(GameManager::Instance()->Snapshot(), move.from, move.count);
    // A tap replaces the drag only if the foundation is the first legal place for the card;
    // otherwise a drag names the target.
    if (move.to.status == CardStatus::Dest && !tapped.empty() && tapped.front() == move.to) {
      rig.Tap(grip);
    } else {
      rig.Drag(grip, target.cards.empty() ? target.at : target.cards.back().at);
    }
  }
  rig.Wait(kSolitaireMoveTime);
}

bool FollowTutorial(Rig& rig) {
  constexpr float kLongestTutorial = 300, kGlance = 0.25f;
  const Ref<GameManager> table = GameManager::Instance();
  // Only the waits are added up, in virtual seconds, so a tutorial that gets stuck ends the loop.
  for (float waited = 0; table && table->IsGuiding() && waited < kLongestTutorial;) {
    // A text step goes on by itself once it has been read.
    if (const Node* tip = Scene::Find("Fingertip"); tip && tip->IsActive()) {
      rig.Tap(PointOf(*tip));
      rig.Wait(kSolitaireMoveTime);
      waited += kSolitaireMoveTime;
    } else {
      rig.Wait(kGlance);
      waited += kGlance;
    }
  }
  return table && !table->IsGuiding();
}

bool WinSolitaire(Rig& rig) {
  const Ref<GameManager> table = GameManager::Instance();
  const Ref<GameData> record = GameMgr::S().FindGameData();
  if (!table || !table->IsShown() || !record) return false;
  if (table->IsGuiding() && !FollowTutorial(rig)) return false;
  // Solved after the tutorial, whose steps move cards themselves.
  const auto solution = Solitaire::Solve(table->Snapshot(), record->GameDifficulty());
  if (!solution) return false;
  for (const auto& move : *solution) {
    // The offer to finish may cover cards.
    if (const auto close = FindButton("Close", "GameHintPanel")) rig.Tap(close->at);
    const int movesBefore = record->Moves();
    MakeMove(rig, move);
    // A move must raise the count by exactly one; if not, the rest of the solution no longer fits
    // the table.
    if (!record || record->Moves() != movesBefore + 1) return false;
  }
  return !table->IsShown();
}

}  // namespace patience::lab
