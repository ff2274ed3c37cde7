/*
 * Passes preference reads and writes on to the store and keeps a list of keys, with their types,
 * that belong in a backup. Setters add to the list on request; new keys and deferred saves only
 * raise flags, which ProcessBackup works off once a second and on quitting. Backup writes the
 * listed values as JSON, and Recover replaces the store from such an object. The list is loaded at
 * its first use and dropped by Recover, to be read again.
 */
#include "data/storage/player_prefs_mgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "engine/services.h"
#include "framework/log.h"
#include "services/bridge/wn_jni.h"

namespace patience {
namespace {

constexpr float kSaveInterval = 1;
constexpr std::string_view kNotificationSwitchKey = "isSystemPushOpen";

// Answers whether the key is new.
bool Put(PlayerPrefsMgr::KeyMap& map, std::string_view key, PlayerPrefsMgr::ValueType type) {
  const auto known = std::ranges::find_if(map, [&](auto& entry) { return entry.first == key; });
  // Settled before emplace_back, which may move the entries and leave the iterator invalid. A
  // known key keeps its place and takes the new type.
  const bool isNew = known == map.end();
  (isNew ? map.emplace_back(key, type) : *known).second = type;
  return isNew;
}

}  // namespace

int PlayerPrefsMgr::GetInt(std::string_view key, int defaultValue) {
  return Prefs().GetInt(key, defaultValue);
}

float PlayerPrefsMgr::GetFloat(std::string_view key, float defaultValue) {
  return Prefs().GetFloat(key, defaultValue);
}

std::string PlayerPrefsMgr::GetString(std::string_view key, std::string_view defaultValue) {
  return Prefs().GetString(key, defaultValue);
}

std::optional<std::string> PlayerPrefsMgr::GetString(std::string_view key) {
  const auto value = Prefs().Get(key);
  if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

bool PlayerPrefsMgr::HasKey(std::string_view key) { return Prefs().HasKey(key); }

std::optional<std::vector<std::string>> PlayerPrefsMgr::GetStringArray(std::string_view key,
                                                                       char separator) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  return Split(text, separator);
}

void PlayerPrefsMgr::SetInt(std::string_view key, int value, bool backup) {
  Prefs().SetInt(key, value);
  if (backup) Remember(key, ValueType::Int);
}

void PlayerPrefsMgr::SetFloat(std::string_view key, float value, bool backup) {
  Prefs().SetFloat(key, value);
  if (backup) Remember(key, ValueType::Float);
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value, bool backup) {
  Prefs().SetString(key, value);
  if (backup) Remember(key, ValueType::String);
}

void PlayerPrefsMgr::SetStringArray(std::string_view key, std::span<const std::string> stringArray,
                                    char separator, bool backup) {
  if (stringArray.empty()) return;
  // The separator is not escaped, so no entry may contain it. The braces make a text view of one
  // character.
  SetString(key, Join(stringArray, {&separator, 1}), backup);
  Save(false);
}

void PlayerPrefsMgr::DeleteKey(std::string_view key, bool backup) {
  Prefs().DeleteKey(key);
  // The flag is tested first, so a call without backup does not load the list. A key that was not
  // listed leaves the stored list as it is.
  if (backup && std::erase_if(LoadedMap(), [&](auto& entry) { return entry.first == key; })) {
    s_isKeysBackupDirty = true;
  }
}

void PlayerPrefsMgr::Save(bool directly) {
  if (directly) {
    Prefs().Save();
  } else {
    s_isSaveDirty = true;
  }
}

void PlayerPrefsMgr::AddBackupKey(std::string_view key, ValueType valueType) {
  // Backup would otherwise write a default, such as 0, for a key that was never set.
  if (HasKey(key)) Remember(key, valueType);
}

void PlayerPrefsMgr::AddBackupKeys(const KeyMap& keys) {
  for (const auto& [key, type] : keys) AddBackupKey(key, type);
}

std::string PlayerPrefsMgr::Backup() {
  JsonData backup = JsonData::object();
  for (const auto& [key, type] : LoadedMap()) {
    // The JSON type carries the kind over: a float of 1 is written as 1.0, which Recover reads as
    // a float and not as an int.
    if (type == ValueType::Float) backup[key] = GetFloat(key);
    if (type == ValueType::Int) backup[key] = GetInt(key);
    if (type == ValueType::String) backup[key] = GetString(key, "");
  }
  for (const auto& [name, text] : {std::pair{kCachedKeysKey, GetString(kCachedKeysKey, "")},
                                   std::pair{kDeviceIdKey, WnJni::GetDeviceId()}}) {
    if (!text.empty()) backup[std::string(name)] = text;
  }
  return JsonHelper::ToJson(backup);
}

void PlayerPrefsMgr::Recover(const JsonData& backup) {
  // Must precede DeleteAll: a backup that is no object leaves the preferences untouched.
  if (!backup.is_object()) return;
  // Read before everything is deleted and set again after the loop, so this device's value wins
  // over the one in the backup.
  const int notificationSwitch = GetInt(kNotificationSwitchKey);
  Prefs().DeleteAll();
  for (const auto& [key, value] : backup.items()) {
    // At most one of the three tests holds for a value. Booleans, nulls, nested values and
    // integers beyond an int are skipped.
    if (JsonHelper::IsInt(value)) SetInt(key, value.get<int>(), true);
    if (value.is_number_float()) SetFloat(key, value.get<float>(), true);
    if (value.is_string()) SetString(key, value.get<std::string>(), true);
  }
  SetInt(kNotificationSwitchKey, notificationSwitch, true);
  Save(true);
  // Drops the list in memory, so that its next use reads the restored one under kCachedKeysKey.
  s_backupKeyMap->reset();
}

void PlayerPrefsMgr::OnFrame() {
  timer += Time::Delta();
  if (timer < kSaveInterval) return;
  // Set to 0 and not reduced by the interval, so a long frame causes one run and no catching up.
  timer = 0;
  ProcessBackup();
}

void PlayerPrefsMgr::OnQuit() { ProcessBackup(); }

PlayerPrefsMgr::KeyMap& PlayerPrefsMgr::LoadedMap() {
  if (!*s_backupKeyMap) {
    TryS();
    KeyMap& map = s_backupKeyMap->emplace();
    const auto pieces = Split(Prefs().GetString(kCachedKeysKey), ',');
    // The stored text ends in a comma: "a,1,b,2," gives a, 1, b, 2 and an empty piece, which the
    // bound leaves out. Keys must hold no comma, or the pairs shift.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
      if (const auto type = ParseInt(pieces[i + 1])) {
        Put(map, pieces[i], ValueType{*type});
      } else {
        Halvo::Log::e("PlayerPrefsMgr can't parse the ValueType.");
      }
    }
  }
  return s_backupKeyMap->value();
}

void PlayerPrefsMgr::Remember(std::string_view key, ValueType valueType) {
  if (Put(LoadedMap(), key, valueType)) s_isKeysBackupDirty = true;
}

void PlayerPrefsMgr::ProcessBackup() {
  // Each flag is cleared as it is read, so idle runs do nothing.
  if (std::exchange(*s_isSaveDirty, false)) Prefs().Save();
  if (!std::exchange(*s_isKeysBackupDirty, false)) return;
  std::string text;
  for (const auto& [key, type] : LoadedMap()) {
    // The type is stored as its number, Float 0, Int 1 and String 2, so the order of the enum is
    // part of the stored format.
    text += fmt::format("{},{},", key, static_cast<int>(type));
  }
  Prefs().SetString(kCachedKeysKey, text);
  // Needed even after the save above, which came before the list was written.
  Prefs().Save();
}

}  // namespace patience
