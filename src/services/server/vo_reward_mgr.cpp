/*
 * Fetches the retention reward through the current server, keeps it and claims it. Query and
 * GetReward subscribe this manager to the server's event before they send the request. The replies
 * reach OnRewardData and OnGetRewardResult, which update m_reward first and then raise the
 * manager's own events. Without a current server both requests return silently and no event
 * follows.
 */
#include "services/server/vo_reward_mgr.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "services/server/vo_i_server.h"
#include "services/service_singleton.h"

namespace patience {
namespace {

RunStatic<std::unique_ptr<VoRewardMgr>> sInstance;

VoReward ParseReward(const JsonData& reply) {
  VoReward reward;
  // Without "item" the id stays None and IsValid() is false; OnRewardData still stores and
  // announces such a reward.
  if (!JsonHelper::ContainsKey(reply, "item")) return reward;
  reward.rewardId = VoReward::RewardType{JsonHelper::GetInt(reply, "item")};
  for (const JsonData& entry : JsonHelper::Elements(JsonHelper::GetJsonData(reply, "bonus"))) {
    const auto bonus = JsonHelper::Elements(entry);
    // A short entry is dropped whole to keep the three lists aligned: [[1,50,3],[1,20]] gives
    // types {Coin}, nums {50} and weights {3}.
    if (bonus.size() < 3) continue;
    const auto number = [&](int index) { return JsonHelper::GetInt(bonus[index], std::nullopt); };
    reward.rewardDetailTypes.push_back(VoReward::RewardDetailType{number(0)});
    reward.rewardDetailNums.push_back(number(1));
    reward.rewardDetailWeights.push_back(number(2));
  }
  return reward;
}

}  // namespace

VoRewardMgr* VoRewardMgr::Instance() { return MakeUnlessQuitting(sInstance); }

void VoRewardMgr::Query() {
  VoIServer* server = VoIServer::current();
  if (!server) return;
  // Removing first leaves one subscription however often this runs; otherwise one reply would be
  // handled several times.
  server->eventRewardData.RemoveAll(this);
  server->eventRewardData.Add(this, &VoRewardMgr::OnRewardData);
  server->QueryRewards();
}

void VoRewardMgr::GetReward(VoReward::RewardType rewardId) {
  VoIServer* server = VoIServer::current();
  if (!server) return;
  server->eventGetRewards.RemoveAll(this);
  server->eventGetRewards.Add(this, &VoRewardMgr::OnGetRewardResult);
  server->GetRewards(static_cast<int>(rewardId));
}

void VoRewardMgr::OnRewardData(const JsonData& result, const VoIServer::Error& error,
                               const JsonData& /*postData*/) {
  if (error) return;
  m_reward = ParseReward(result);
  eventRewardData.Raise(reward());
}

void VoRewardMgr::OnGetRewardResult(const JsonData& /*result*/, const VoIServer::Error& error,
                                    const JsonData& postData) {
  // Emptied before the event, so a listener that calls reward() already sees None.
  m_reward = {};
  eventRewardResult.Raise(JsonHelper::GetInt(postData, "id"), !error);
}

}  // namespace patience
