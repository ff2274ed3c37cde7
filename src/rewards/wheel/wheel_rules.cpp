/*
 * Holds the prize tables and the arithmetic of stopping: `StoppingTurn` picks how far to go, and
 * `TurnedAfter` tells how much of that is done at a given moment, for a speed above zero.
 */
#include "rewards/wheel/wheel_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "services/server/vo_reward.h"

namespace patience {
namespace wheel {

Prizes MenuPrizes() { return {{50, 75, 100, 150, 200}, {20, 60, 15, 3, 2}}; }

Prizes InGamePrizes(int row) {
  // Each row adds up to 5. The first pays 155 on average and never 110; the last pays 124 and
  // never 200 or 175.
  const std::array<std::vector<int>, kWeightRows> weights{
      {{1, 1, 1, 2, 0}, {0, 1, 1, 3, 0}, {0, 0, 1, 3, 1}, {0, 0, 1, 2, 2}}};
  return {{200, 175, 150, 125, 110}, weights.at(row)};
}

std::optional<Prizes> RetentionPrizes(const VoReward& reward) {
  const auto& values = reward.rewardDetailNums;
  const auto& weights = reward.rewardDetailWeights;
  const bool usable = reward.rewardId == VoReward::RewardType::LuckyWheel &&
                      std::ssize(values) >= kFewestSegments &&
                      std::ssize(values) <= kMostSegments && weights.size() == values.size() &&
                      std::ranges::min(values) >= 0 && std::ranges::max(values) <= kMostCoins &&
                      std::ranges::min(weights) >= 0 && std::ranges::max(weights) > 0;
  if (!usable) return std::nullopt;
  return Prizes{values, weights};
}

float StoppingTurn(float rotation, float target) {
  float turn = std::remainder(target - rotation, 360.f);
  if (turn > 0) turn -= 360;
  // From 90 to 0 the remainder is -90, less than half a turn, so a full one is added: -450. From 0
  // to 72 it is -288 and stays.
  return turn > -180 ? turn - 360 : turn;
}

float TurnedAfter(float seconds, float turn, float speed) {
  const float total = StoppingSeconds(turn, speed);
  // At 180 degrees a second, a turn of -450 takes 5 seconds, and -337.5 of it is done after 2.5.
  // Past the end the answer is `turn` itself, since the formula would swing the wheel back.
  return seconds >= total ? turn : (speed / total * seconds / 2 - speed) * seconds;
}

}  // namespace wheel

}  // namespace patience
