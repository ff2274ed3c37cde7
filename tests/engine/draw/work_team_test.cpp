/*
 * Runs batches of several sizes through one team, counting the calls for each job index, and then
 * lets a single job throw.
 */
#include "engine/draw/work_team.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace patience {
namespace {

TEST(WorkTeam, RunsEachJobOnceInEveryBatchAndPassesOnAFailure) {
  WorkTeam team;
  // One team serves the whole loop, so a batch of none must return and leave it fit for the next.
  for (const size_t count : {0, 1, 2, 7, 300}) {
    std::vector<std::atomic<int>> runs(count);
    team.Run(count, [&](size_t i) { ++runs[i]; });
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << count << " jobs, job " << i;
  }
  std::atomic<int> done = 0;
  EXPECT_THROW(team.Run(50,
                        [&](size_t i) {
                          if (i == 17) throw std::runtime_error("no room");
                          ++done;
                        }),
               std::runtime_error);
  EXPECT_EQ(done, 49);  // the others still ran, and the team goes on working
  team.Run(10, [&](size_t) { ++done; });
  EXPECT_EQ(done, 59);
}

}  // namespace
}  // namespace patience
