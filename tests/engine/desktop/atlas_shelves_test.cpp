#include "engine/desktop/atlas_shelves.h"

#include <gtest/gtest.h>

#include <random>

namespace patience {
namespace {

using Place = std::optional<glm::ivec2>;

TEST(AtlasShelves, PutsBitmapsOfOneHeightSideBySideAndOthersOnShelvesAbove) {
  AtlasShelves room(100);
  EXPECT_EQ(room.Place({40, 30}), Place({0, 0}));
  EXPECT_EQ(room.Place({40, 27}), Place({40, 0}));  // rounded up to the same shelf
  EXPECT_EQ(room.Place({40, 30}), Place({0, 32}));  // the first shelf is full
  EXPECT_EQ(room.Place({20, 10}), Place({0, 64}));
  EXPECT_EQ(room.Place({20, 30}), Place({80, 0}));  // the first shelf still has room for this
  EXPECT_EQ(room.Place({10, 40}), std::nullopt);    // 80 + 40 rows are more than the atlas has
  EXPECT_EQ(room.Place({101, 8}), std::nullopt);
  EXPECT_EQ(room.Place({80, 16}), Place({20, 64}));  // what fits is still placed
}

TEST(AtlasShelves, PutsABitmapWhereOneAsHighWasGivenBack) {
  AtlasShelves room(100);
  for (int x : {0, 20, 40, 60, 80}) ASSERT_EQ(room.Place({20, 16}), Place({x, 0}));
  ASSERT_EQ(room.Place({100, 80}), Place({0, 16}));
  room.Free({20, 0}, 20);
  room.Free({40, 0}, 20);
  EXPECT_EQ(room.Place({30, 40}), std::nullopt) << "only as high as its neighbours";
  EXPECT_EQ(room.Place({30, 12}), Place({20, 0})) << "the two gaps make one";
  EXPECT_EQ(room.Place({20, 16}), std::nullopt) << "ten columns are left, not twenty";
  EXPECT_EQ(room.Place({10, 16}), Place({50, 0}));

  room.Free({80, 0}, 20);  // the last on the shelf: its room joins what follows
  room.Free({60, 0}, 20);
  EXPECT_EQ(room.Place({40, 16}), Place({60, 0}));
}

TEST(AtlasShelves, TakesAShelfAgainOnceAllOfItIsGivenBack) {
  AtlasShelves room(100);
  ASSERT_EQ(room.Place({50, 40}), Place({0, 0}));
  ASSERT_EQ(room.Place({50, 40}), Place({50, 0}));
  ASSERT_EQ(room.Place({100, 56}), Place({0, 40}));
  EXPECT_EQ(room.Place({10, 8}), std::nullopt);

  room.Free({0, 0}, 50);
  EXPECT_EQ(room.Place({10, 8}), std::nullopt) << "half a shelf is still taken";
  room.Free({50, 0}, 50);
  EXPECT_EQ(room.Place({30, 16}), Place({0, 0})) << "a lower bitmap takes the empty shelf";
  EXPECT_EQ(room.Place({30, 16}), Place({30, 0}));
  EXPECT_EQ(room.Place({30, 40}), std::nullopt) << "the shelf now holds rows of 16";

  room.Free({0, 40}, 100);  // the last shelf goes, and its room is free for any height
  EXPECT_EQ(room.Place({100, 56}), Place({0, 40}));
  room.Clear();
  EXPECT_EQ(room.Place({100, 96}), Place({0, 0}));
}

TEST(AtlasShelves, GivingBackNoRoomOrOnAShelfThatHoldsNothingChangesNothing) {
  AtlasShelves room(64);
  ASSERT_EQ(room.Place({32, 32}), Place({0, 0}));
  room.Free({0, 0}, 0);  // what never had room; the shelf still holds its one bitmap
  EXPECT_EQ(room.Place({64, 64}), std::nullopt);
  room.Free({0, 8}, 32);
  room.Free({0, 0}, 32);
  room.Free({0, 0}, 32);
  EXPECT_EQ(room.Place({64, 64}), Place({0, 0}));
  EXPECT_EQ(room.Place({8, 8}), std::nullopt);
}

// Bitmaps come and go at random, as a win's faces do: none may ever lie over another, and once all
// are given back the whole atlas is free again.
TEST(AtlasShelves, NeverPutsTwoBitmapsOverEachOther) {
  constexpr int kSide = 256;
  AtlasShelves room(kSide);
  std::mt19937 random(7);
  struct Placed {
    glm::ivec2 at, size;
  };
  std::vector<Placed> placed;
  int refused = 0;
  for (int step = 0; step < 20000; ++step) {
    if (!placed.empty() && random() % 5 < 2) {
      const size_t which = random() % placed.size();
      room.Free(placed[which].at, placed[which].size.x);
      placed.erase(placed.begin() + which);
      continue;
    }
    const glm::ivec2 size(1 + random() % 60, 1 + random() % 60);
    const auto at = room.Place(size);
    if (!at) {
      ++refused;
      continue;
    }
    ASSERT_TRUE(at->x >= 0 && at->y >= 0 && at->x + size.x <= kSide && at->y + size.y <= kSide);
    for (const Placed& other : placed) {
      const bool apart = at->x + size.x <= other.at.x || other.at.x + other.size.x <= at->x ||
                         at->y + size.y <= other.at.y || other.at.y + other.size.y <= at->y;
      ASSERT_TRUE(apart) << "step " << step;
    }
    placed.push_back({*at, size});
  }
  EXPECT_GT(refused, 0) << "the atlas was never full";
  for (const Placed& p : placed) room.Free(p.at, p.size.x);
  EXPECT_EQ(room.Place({kSide, kSide}), Place({0, 0}));
}

}  // namespace
}  // namespace patience
