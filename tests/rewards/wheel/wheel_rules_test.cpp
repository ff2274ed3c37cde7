/*
 * Checks the wheel's arithmetic on plain numbers: how far a stop turns, how that turn slows down
 * over time, and which prize lists from the server are accepted. Turns are negative throughout,
 * and the slowing is tested with a turn from the range that the first test allows.
 */
#include "rewards/wheel/wheel_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "services/server/vo_reward.h"

namespace patience::wheel {
namespace {

TEST(WheelRules, AStopTakesFromHalfATurnToOneAndAHalfAndEndsOnItsSegment) {
  for (int segment = 0; segment < 5; ++segment) {
    for (float rotation = -360; rotation <= 360; rotation += 4.5f) {
      const float turn = StoppingTurn(rotation, AngleOf(segment, 5));
      EXPECT_LE(turn, -180) << rotation;
      EXPECT_GT(turn, -540) << rotation;
      // Multiples of 4.5 in this range are exact in a float, so the remainder can be compared with
      // zero without a tolerance.
      EXPECT_EQ(std::remainder(rotation + turn - 72 * segment, 360), 0) << rotation;
    }
  }
  EXPECT_EQ(StoppingTurn(144, 144), -360);
}

TEST(WheelRules, TheWheelSlowsDownEvenlyFromFullSpeed) {
  // Slowing evenly from 180 degrees a second averages 90, so 360 degrees take 4 seconds. After 2
  // seconds 180 * 2 - 45 * 2 * 2 / 2 = 270 are done, and past the end the turn stays at 360.
  EXPECT_FLOAT_EQ(StoppingSeconds(-360, 180), 4);
  EXPECT_NEAR(TurnedAfter(0.01f, -360, 180), -1.8f, 0.01f);
  EXPECT_FLOAT_EQ(TurnedAfter(2, -360, 180), -270);
  EXPECT_FLOAT_EQ(TurnedAfter(9, -360, 180), -360);
}

TEST(WheelRules, TheServersPrizesMustMakeAWheel) {
  // A zero weight passes as long as another is positive.
  const struct {
    std::vector<int> values, weights;
    bool usable;
  } cases[] = {
      {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 1}, true},
      {{1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}, true},
      {std::vector(kMostSegments, 1), std::vector(kMostSegments, 1), true},
      {std::vector(kMostSegments + 1, 1), std::vector(kMostSegments + 1, 1), false},
      {{}, {}, false},
      {{1, 2, 3, 4}, {1, 1, 1, 1}, false},
      {{1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}, false},
      {{1, 2, 3, 4, -5}, {1, 1, 1, 1, 1}, false},
      {{1, 2, 3, 4, kMostCoins}, {1, 1, 1, 1, 1}, true},
      {{1, 2, 3, 4, kMostCoins + 1}, {1, 1, 1, 1, 1}, false},
      {{1, 2, 3, 4, 5}, {9, 1, 1, 1, -1}, false},
      {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    const VoReward reward{.rewardId = VoReward::RewardType::LuckyWheel,
                          .rewardDetailNums = c.values,
                          .rewardDetailWeights = c.weights};
    EXPECT_EQ(RetentionPrizes(reward).has_value(), c.usable) << "case " << &c - cases;
  }
}

}  // namespace
}  // namespace patience::wheel
