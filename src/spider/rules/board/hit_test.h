// Which column a point of the screen means. Everything is in pixels, with y up.
#pragma once

#include <optional>

namespace patience::Spider {

// One of the ten upright strips of the screen.
struct Slot {
  int column = 0;
  // The column beyond the nearer edge of the strip; none in its very middle and at the screen's
  // edge.
  std::optional<int> neighbour;
};

std::optional<Slot> SlotAt(float x, int screenWidth, float cardWidth);

// How far up and down a column answers.
struct ColumnReach {
  float anchorY = 0;
  float lastCardY = 0;
  int hiddenCards = 0;
  float cardHeight = 0;

  // A drag is given more room than a tap.
  bool Contains(float y, bool dragging) const;
};

// A column that a dropped run may have been meant for.
struct DropTarget {
  // The rank of its last card, -1 when it is empty.
  int lastRank = -1;
  // From its anchor to the dragged card.
  float distance = 0;
};

// The drop assist: whether a near miss goes to the neighbour of the column under the pointer.
bool PrefersNeighbour(DropTarget under, DropTarget neighbour, int draggedRank, bool underIsSource);

}  // namespace patience::Spider
