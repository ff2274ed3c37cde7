#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace patience {

/// The room of a square atlas, handed out in shelves: rows of bitmaps of about one height, side by
/// side. Room given back is taken again by bitmaps as high as those beside it, and a whole shelf
/// given back by bitmaps of any height that fits it.
class AtlasShelves {
 public:
  static constexpr int kStep = 8;  // shelves' heights are rounded up to this

  explicit AtlasShelves(int side) : m_side(side) {}

  /// Where a bitmap of `size` goes; none when no shelf has room for it and none more fits.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  /// Gives back the room of a bitmap `width` wide placed at `at`; nothing for no width.
  void Free(glm::ivec2 at, int width);
  void Clear() { m_shelves.clear(); }

 private:
  struct Gap {
    int x, width;
  };
  struct Shelf {
    int y, height;  // the room it takes
    int rows = 0;   // the height of what it holds, when it holds anything
    int end = 0;    // where the room after the last bitmap begins
    int placed = 0;
    std::vector<Gap> gaps;  // given back before `end`, from left to right
  };
  /// Where in the shelf a bitmap of `width` goes, if it fits.
  std::optional<int> RoomIn(Shelf& shelf, int width) const;

  int m_side;
  std::vector<Shelf> m_shelves;  // from the top of the atlas down
};

}  // namespace patience
