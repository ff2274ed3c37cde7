/*
 * Keeps the player's stored record and links it with the recovery of lives and the list of
 * friends. The constructor fills the fields once from the preferences. The count of lives has no
 * field here: it is read from the preferences and changed through `DataManager`. Fetching friends
 * takes two steps: `UpdateFriends` subscribes and asks, and `OnFriends` takes the reply, saves the
 * account and tells the listeners.
 */
#include "services/account/vo_game_data.h"

#include <nlohmann/json.hpp>

#include "data/progress/data_manager.h"
#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "services/account/vo_recovery.h"
#include "services/service_singleton.h"
#include "shell/utils.h"

namespace patience {
namespace {

constexpr double kFriendsLifetime = 3 * 24 * 3600;

RunStatic<std::unique_ptr<VoGameData>> sInstance;

double Now() { return static_cast<double>(Utils::GetSystemTimeTicks()); }

std::vector<std::string> TextsOf(const JsonData& record, std::string_view key) {
  std::vector<std::string> texts;
  for (const JsonData& entry : JsonHelper::Elements(JsonHelper::GetJsonData(record, key))) {
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
  }
  return texts;
}

// The id gets the platform's suffix, so "12" becomes "12@facebook". The picture's address lies
// deeper, at picture.data.url.
VoAccount FriendOf(const JsonData& entry) {
  const JsonData& picture = JsonHelper::GetJsonData(entry, "picture");
  VoAccount other;
  other.uid = VoAccountFB::FormatUid(JsonHelper::GetString(entry, "id"));
  other.name = JsonHelper::GetString(entry, "name");
  other.picture = JsonHelper::GetString(JsonHelper::GetJsonData(picture, "data"), "url");
  return other;
}

}  // namespace

VoGameData* VoGameData::ShareInstance() { return MakeUnlessQuitting(sInstance); }

VoGameData::VoGameData() {
  account.ReadOnLocal();
  const JsonData stored = JsonHelper::ToObject(Prefs().GetString("VoGameData"));
  loginRewards = JsonHelper::GetBool(stored, "loginRewards");
  reqstamp = JsonHelper::GetDouble(stored, "reqstamp");
  givestamp = JsonHelper::GetDouble(stored, "givestamp");
  sharestamp = JsonHelper::GetDouble(stored, "sharestamp");
  heartStamp = JsonHelper::GetDouble(stored, "heartStamp");
  // `sharestamp` must be read before this line, since a reward flag from an earlier day counts as
  // false.
  shareRewards = !Utils::IsPastDays(sharestamp) && JsonHelper::GetBool(stored, "shareRewards");
  if (!Utils::IsPastDays(reqstamp)) reqs = TextsOf(stored, "reqs");
  if (!Utils::IsPastDays(givestamp)) gives = TextsOf(stored, "gives");
  promotions = TextsOf(stored, "promotions");
}

int VoGameData::Hearts() const { return Prefs().GetInt(DataManager::kHeartsKey); }

void VoGameData::SetHearts(int value) {
  if (value != Hearts()) DataManager::S().SetHearts(value, true);
}

void VoGameData::SetHeartStamp(double value) {
  // The new stamp is stored before the recovery hears of it. The recovery announces it back
  // through `OnNextTimeStampChanged`, and the now equal value ends the round trip here.
  if (std::exchange(heartStamp, value) == value) return;
  if (VoRecovery* recovery = VoRecovery::current()) recovery->SetTimeStamp(value);
}

bool VoGameData::IsLogin() const { return !account.key.empty() && account.IsLogin(); }

bool VoGameData::IsFriendExpired() const {
  return account.friends.empty() || Now() - account.timestamp >= kFriendsLifetime;
}

void VoGameData::UpdateFriends() {
  if (!account.friends.empty()) return;
  // The list stays empty until a reply comes, so a second call can get this far; removing first
  // keeps a single subscription.
  LxVeltaMessenger::eventPlatformFriends->RemoveAll(this);
  LxVeltaMessenger::eventPlatformFriends->Add(this, &VoGameData::OnFriends);
  account.FetchFriends();
}

void VoGameData::OnFriends(const std::string& json) {
  LxVeltaMessenger::eventPlatformFriends->RemoveAll(this);
  const JsonData list = JsonHelper::ToObject(json);
  // An empty reply keeps the old friends and their stamp, and raises nothing.
  if (JsonHelper::Elements(list).empty()) return;
  account.friends.clear();
  for (const JsonData& entry : JsonHelper::Elements(list))
    account.friends.push_back(FriendOf(entry));
  account.timestamp = Now();
  account.SaveOnLocal();
  eventFriendsUpdate.Raise(account);
}

}  // namespace patience
