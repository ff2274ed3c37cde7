// The rules of one column: its run, what it accepts and where its cards lie.
#pragma once

#include <vector>

#include "spider/rules/board/card.h"

namespace patience::Spider {

// From the card dealt first to the exposed one. Face-down cards form a prefix.
using Column = std::vector<Card>;

inline int CountOf(const std::vector<Card>& cards) { return static_cast<int>(cards.size()); }

// Where the face-up, descending run of one suit at the column's end begins; -1 when it is empty.
// The last card always counts, whatever its face.
int GetTopOfSequentialRun(const Column& column);

// The count less the top of the run. That makes 1 for an empty column, which is why a tap takes the
// first of several empty columns.
int RunLength(const Column& column);

bool CanPickupRun(const Column& column, int position);

// Whether the player may lift this card: it is face up and part of the run.
bool CanTouch(const Column& column, int position);

bool ContainsCompleteRun(const Column& column);

// An empty column takes any card; another takes the next lower value of any suit.
bool CanMoveCardToStack(const Card& card, const Column& column);

int GetCountOfHiddenCards(const Column& column);

inline constexpr float kHiddenCardSpaceY = 5;
inline constexpr float kCompressedCardSpaceY = 15;

// How a column is fanned: first its face-down cards, then the compressed ones, then the rest.
struct Fan {
  int hidden = 0;
  int compressed = 0;
  float visibleSpaceY = 0;
  float hiddenSpaceY = kHiddenCardSpaceY;
  float compressedSpaceY = kCompressedCardSpaceY;

  // The distance of a card below the column's anchor.
  float DepthOf(int position) const;
  // The same fan closed up so that the card at `last` lies no deeper than `room`: the compressed
  // cards first, down to the face-down spacing, then the open ones, down to a share of theirs that
  // still shows their rank; past that every spacing shrinks alike.
  Fan FittedTo(int last, float room) const;
};

}  // namespace patience::Spider
