/*
 * Packs bitmaps into the shelves of a square atlas. Place tries the shelves in use with the same
 * rounded height, then the least high empty shelf that fits, then opens a new one below the last.
 * Free turns a bitmap's room into a gap that RoomIn hands out again, so it needs the position that
 * Place returned and the same width.
 */
#include "engine/desktop/atlas_shelves.h"

#include <algorithm>
#include <utility>

namespace patience {

std::optional<int> AtlasShelves::RoomIn(Shelf& shelf, int width) const {
  // The first gap wide enough is used from its left: 20 taken from a gap of 30 at x 10 leaves 10
  // at x 30.
  const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& g) { return g.width >= width; });
  if (gap != shelf.gaps.end()) {
    const int x = gap->x;
    gap->x += width;
    gap->width -= width;
    if (gap->width == 0) shelf.gaps.erase(gap);
    return x;
  }
  if (shelf.end + width > m_side) return {};
  return std::exchange(shelf.end, shelf.end + width);
}

std::optional<glm::ivec2> AtlasShelves::Place(glm::ivec2 size) {
  if (size.x > m_side) return {};
  // With a step of 8, a height of 17 takes 24 rows and 16 stays 16.
  const int rows = (size.y + kStep - 1) / kStep * kStep;
  for (Shelf& shelf : m_shelves) {
    if (shelf.placed == 0 || shelf.rows != rows) continue;
    if (const auto x = RoomIn(shelf, size.x)) {
      ++shelf.placed;
      return glm::ivec2(*x, shelf.y);
    }
  }
  // The lowest empty shelf that is high enough, or a new one.
  Shelf* empty = nullptr;
  for (Shelf& shelf : m_shelves) {
    if (shelf.placed == 0 && shelf.height >= rows && (!empty || shelf.height < empty->height))
      empty = &shelf;
  }
  if (!empty) {
    const int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + rows > m_side) return {};
    empty = &m_shelves.emplace_back(Shelf{.y = top, .height = rows});
  }
  *empty = {.y = empty->y, .height = empty->height, .rows = rows, .end = size.x, .placed = 1};
  return glm::ivec2(0, empty->y);
}

void AtlasShelves::Free(glm::ivec2 at, int width) {
  const auto shelf = std::ranges::find(m_shelves, at.y, &Shelf::y);
  // A place that matches no shelf in use, or reaches past its end, is ignored.
  if (shelf == m_shelves.end() || shelf->placed == 0 || width <= 0 || at.x + width > shelf->end) {
    return;
  }
  if (--shelf->placed == 0) {
    shelf->gaps.clear();
    shelf->end = 0;
  } else {
    auto& gaps = shelf->gaps;
    auto next = std::ranges::upper_bound(gaps, at.x, {}, &Gap::x);
    next = gaps.insert(next, {at.x, width});
    // Gaps that touch are merged: freeing 10 to 20 between gaps 0 to 10 and 20 to 30 leaves one
    // gap, 0 to 30.
    if (next + 1 != gaps.end() && next->x + next->width == (next + 1)->x) {
      next->width += (next + 1)->width;
      gaps.erase(next + 1);
    }
    if (next != gaps.begin() && (next - 1)->x + (next - 1)->width == next->x) {
      (next - 1)->width += next->width;
      next = gaps.erase(next) - 1;
    }
    // A gap at the end becomes open room again, so no gap ever touches `end`.
    if (next->x + next->width == shelf->end) {
      shelf->end = next->x;
      gaps.erase(next);
    }
  }
  // Empty shelves at the end give their room back to shelves of any height.
  while (!m_shelves.empty() && m_shelves.back().placed == 0) m_shelves.pop_back();
}

}  // namespace patience
