/*
 * Turns a pointer position into a column by arithmetic on the strip width, and settles near misses
 * between two columns.
 */
#include "spider/rules/board/hit_test.h"

#include "spider/rules/board/board.h"

namespace patience::Spider {

std::optional<Slot> SlotAt(float x, int screenWidth, float cardWidth) {
  // The cast cuts the gap to whole pixels: a screen of 1080 with cards of 100 has gaps of 8 and
  // strips of 108. There x = 300 is 2.78 strips, which means column 2 with neighbour 3.
  const int gap = static_cast<int>(screenWidth - StackCount * cardWidth) / StackCount;
  const float slots = x / (cardWidth + gap);
  // Less than one strip left of the screen still means column 0, since the cast below cuts towards
  // zero.
  if (slots <= -1 || slots >= StackCount) return std::nullopt;
  Slot slot{static_cast<int>(slots)};
  const float across = slots - slot.column;
  if (across > 0.5f && slot.column < StackCount - 1) slot.neighbour = slot.column + 1;
  if (across < 0.5f && slot.column > 0) slot.neighbour = slot.column - 1;
  return slot;
}

bool ColumnReach::Contains(float y, bool dragging) const {
  constexpr float kDragRoomAbove = 120;
  constexpr float kDragRoomBelow = 300;
  const float top = anchorY + cardHeight;
  const float bottom = lastCardY - 2 * cardHeight;
  if (dragging) return y >= bottom - kDragRoomBelow && y <= top + kDragRoomAbove;
  // A tap on the strips of the face-down cards at the top is left out, 5 pixels for each card.
  return y >= bottom && y <= top - kHiddenCardSpaceY * hiddenCards;
}

bool PrefersNeighbour(DropTarget under, DropTarget neighbour, int draggedRank, bool underIsSource) {
  // Equal ranks leave the choice to the distance, and a tie goes to the neighbour.
  if (under.lastRank == neighbour.lastRank) return neighbour.distance <= under.distance;
  return neighbour.lastRank == draggedRank + 1 && !underIsSource;
}

}  // namespace patience::Spider
