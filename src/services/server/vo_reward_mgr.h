#pragma once

#include <optional>
#include <string>

#include "data/storage/json_data.h"
#include "engine/core/event.h"
#include "services/server/vo_reward.h"

namespace patience {

/// Asks the server for the player's retention reward, keeps it, and claims it.
class VoRewardMgr : public Object {
 public:
  /// (the claimed reward's id, success).
  using OnRewardResult = Event<int, bool>;

  /// Null only when first asked for while the app quits.
  static VoRewardMgr* Instance();

  /// Raises `eventRewardData`; after a failure nothing is raised and the reward stays.
  void Query();
  /// Empties the reward when the reply comes, whatever it says.
  void GetReward(VoReward::RewardType rewardId);
  VoReward reward() const { return m_reward; }

  Event<const VoReward&> eventRewardData;
  OnRewardResult eventRewardResult;

 private:
  void OnRewardData(const JsonData& result, const std::optional<std::string>& error,
                    const JsonData& postData);
  void OnGetRewardResult(const JsonData& result, const std::optional<std::string>& error,
                         const JsonData& postData);

  VoReward m_reward;
};

}  // namespace patience
