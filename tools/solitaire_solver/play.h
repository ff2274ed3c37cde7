#pragma once

#include <optional>
#include <span>
#include <vector>

#include "solitaire/rules/moves.h"

// Solitaire played on a bare board, without a table.
namespace patience::Solitaire {

// Every step of a game, presses on the stock included.
using Solution = std::vector<Move>;

// Makes a move without checking it, and turns up the card that it uncovers.
void Play(Board& board, const Move& move);

// Whether the steps are all legal and win the game without its ever being declared lost.
bool Wins(Board board, int drawCount, std::span<const Move> steps);

// The game of a player who takes the first hint every time, when that wins.
std::optional<Solution> FollowHints(Board board, int drawCount);

}  // namespace patience::Solitaire
