#pragma once

#include <vector>

namespace patience {

/// The retention reward that the server holds for the player.
struct VoReward {
  enum class RewardType { None, LuckyWheel, OneChest, DoubleChest };
  enum class RewardDetailType { Coin = 1 };

  bool IsValid() const { return rewardId != RewardType::None; }

  RewardType rewardId = RewardType::None;
  double expireDate = 0;
  // One entry for each bonus, at the same index in all three.
  std::vector<RewardDetailType> rewardDetailTypes;
  std::vector<int> rewardDetailNums;
  std::vector<int> rewardDetailWeights;
};

}  // namespace patience
