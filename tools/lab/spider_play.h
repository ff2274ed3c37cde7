// Plays Spider through the pointer, for the gallery and the journey tests. A step that cannot be
// taken throws.
#pragma once

#include "lab/rig.h"
#include "spider/rules/moves/replay.h"

namespace patience::Spider {
class SpiderTable;
}

namespace patience::lab {

/// Stores a position as the saved game. The finished runs hold what two decks of its suits lack, so
/// its own cards must number a multiple of 13 and fit in those decks.
void StoreSpiderGame(Spider::Board board, int score = 0);
/// Stores a game that one move wins.
void StoreNearlyWonSpiderGame();

Spider::SpiderTable& OpenSpiderTable();
/// Waits until the table takes input and its cards have come to rest.
void WaitForSpider(Rig& rig);
/// Where a tap reaches a card.
Vec2 SpiderCardPoint(Spider::Place place);
/// Waits for the table, then drags a run or taps the stock.
void PlaySpiderStep(Rig& rig, const Spider::Step& step);
/// Plays the solver's moves from the present position, at most so many.
void PlaySpider(Rig& rig, int mostSteps);
/// Plays on until the win animation has begun.
void WinSpider(Rig& rig);

}  // namespace patience::lab
