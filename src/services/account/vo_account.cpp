/*
 * Keeps an account and its friends as one JSON text under a single preferences key, and passes
 * Facebook login checks and friend requests on to `TsFacebook`.
 */
#include "services/account/vo_account.h"

#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "services/analytics/ts_facebook.h"

namespace patience {
namespace {

constexpr std::string_view kAccountKey = "VoAccount";

}  // namespace

VoAccount VoAccount::Build(const JsonData& json) {
  VoAccount account;
  account.uid = JsonHelper::GetString(json, "uid");
  account.name = JsonHelper::GetString(json, "name");
  account.picture = JsonHelper::GetString(json, "picture");
  return account;
}

JsonData VoAccount::ToJsonData() const {
  return {{"uid", uid}, {"name", name}, {"picture", picture}};
}

// Stored text that yields no object leaves the account as it was.
void VoAccount::ReadOnLocal() {
  const JsonData stored = JsonHelper::ToObject(Prefs().GetString(kAccountKey));
  if (!stored.is_object()) return;
  uid = JsonHelper::GetString(stored, "uid");
  name = JsonHelper::GetString(stored, "name");
  key = JsonHelper::GetString(stored, "key");
  timestamp = JsonHelper::GetDouble(stored, "timestamp");

  const auto entries = JsonHelper::Elements(JsonHelper::GetJsonData(stored, "friends"));
  // An absent or empty stored list keeps the friends already in memory; otherwise the stored ones
  // replace them, so reading twice adds no duplicates.
  if (!entries.empty()) friends.clear();
  for (const JsonData& entry : entries) friends.push_back(Build(entry));
}

void VoAccount::SaveOnLocal() const {
  JsonData stored = ToJsonData();
  stored["key"] = key;
  stored["timestamp"] = timestamp;
  // The first push turns the missing entry into an array, so without friends no "friends" key is
  // written. Friends go in without their key, timestamp or own friends.
  for (const VoAccount& other : friends) stored["friends"].push_back(other.ToJsonData());
  Prefs().SetString(kAccountKey, JsonHelper::ToJson(stored));
  Prefs().Save();
}

bool VoAccountFB::IsLogin() const { return TsFacebook::IsLogin(); }

void VoAccountFB::FetchFriends() const {
  constexpr int kNoLimit = 0;
  TsFacebook::FetchFriends(kNoLimit, JsonHelper::ObjectText({{"fields", "id,name,picture"}}));
}

}  // namespace patience
