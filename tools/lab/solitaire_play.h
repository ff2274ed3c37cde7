#pragma once

#include <string>

#include "lab/rig.h"
#include "solitaire/rules/moves.h"

// Solitaire played through the pointer, as a player plays it.

namespace patience::lab {

/// Seconds after which a move has ended and the table takes the next one.
inline constexpr float kSolitaireMoveTime = 0.5f;

/// The name of a pile in `SolitairePiles`.
std::string PileName(Solitaire::Place place);

/// Starts a game as the home screen would: the tutorial, for a player who has not won one.
void StartSolitaire(Rig& rig);
/// Presses the stock, taps a card to its foundation, or drags cards to their place.
void MakeMove(Rig& rig, const Solitaire::Move& move);
/// Follows the tutorial's finger until its steps are done and the table is free. False when they
/// do not end.
bool FollowTutorial(Rig& rig);
/// Solves the table as it lies and plays that out, after the tutorial's steps when it runs. False
/// when no solution is found, or when something gets in the way of a move.
bool WinSolitaire(Rig& rig);

}  // namespace patience::lab
