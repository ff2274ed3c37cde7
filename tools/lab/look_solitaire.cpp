/*
 * Reads the Solitaire table on show into named piles of cards. `SolitairePiles` finds the table
 * and runs `Look` on the stock, the waste, each column and each foundation, which gives every card
 * a name, a side and a point on the screen. With no table, or a hidden one, the result holds no
 * piles.
 */
#include "engine/scene/box_collider.h"
#include "lab/look.h"
#include "lab/solitaire_play.h"
#include "solitaire/game_manager.h"

namespace patience::lab {
namespace {

std::string NameOf(Solitaire::Face face) {
  // Ranks and suits count from 1 here: rank 10 of suit 2 picks kRanks[9] and 'H', which makes
  // "10H".
  constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                    "8", "9", "10", "J", "Q", "K"};
  return std::string(kRanks[face.Rank() - 1]) + "SHCD"[face.Suit() - 1];
}

SeenPile Look(const GameManager& table, Solitaire::Place place) {
  SeenPile pile{.at = PointOf(table.Anchor(place))};
  for (const auto& card : table.Cards(place)) {
    const Vec2 at = PointOf(card->cardCollider().Bounds().Center());
    pile.cards.push_back({NameOf(card->Face()), card->isFront(), at});
  }
  // Any face-up card of a column moves with those on it; elsewhere only the top card plays.
  const bool column = place.status == CardStatus::Table;
  for (SeenCard& card : pile.cards) card.playable = column && card.up;
  // The last card counts even when it lies face down, as a tap on the stock has to work.
  if (!pile.cards.empty()) pile.cards.back().playable = true;
  return pile;
}

}  // namespace

Piles SolitairePiles() {
  const GameManager* table = GameManager::Instance();
  if (!table || !table->IsShown()) return {};
  Piles piles;
  const auto add = [&](Solitaire::Place place) { piles[PileName(place)] = Look(*table, place); };
  add(Solitaire::kStock);
  add(Solitaire::kWaste);
  for (int i = 0; i < Solitaire::kColumns; ++i) add(Solitaire::Column(i));
  for (int i = 0; i < Solitaire::kSuits; ++i) add(Solitaire::Foundation(i));
  return piles;
}

}  // namespace patience::lab
