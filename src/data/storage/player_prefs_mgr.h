#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/storage/json_data.h"
#include "engine/io/preferences.h"
#include "framework/singleton.h"

namespace patience {

/// Preference access with a deferred save, at most one a second, and a stored list of the keys to
/// back up. No setter saves. The component, which does the saving, comes into being with the first
/// use of that list.
class PlayerPrefsMgr : public Halvo::TMonoSingleton<PlayerPrefsMgr> {
 public:
  enum class ValueType { Float, Int, String };
  /// In the order in which the keys were first added.
  using KeyMap = std::vector<std::pair<std::string, ValueType>>;

  static constexpr std::string_view kCachedKeysKey = "PlayerPrefsMgrCachedKeys";
  static constexpr std::string_view kDeviceIdKey = "PlayerPrefsMgrDeviceId";

  static void Init() {}

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static std::optional<std::string> GetString(std::string_view key);
  static bool HasKey(std::string_view key);
  /// Nothing for a missing key or an empty text.
  static std::optional<std::vector<std::string>> GetStringArray(std::string_view key,
                                                                char separator);

  static void SetInt(std::string_view key, int value, bool backup);
  static void SetFloat(std::string_view key, float value, bool backup);
  static void SetString(std::string_view key, std::string_view value, bool backup);
  /// Marks a deferred save. An empty array does nothing.
  static void SetStringArray(std::string_view key, std::span<const std::string> stringArray,
                             char separator, bool backup);
  static void DeleteKey(std::string_view key, bool backup);
  static void Save(bool directly);

  static const KeyMap& backupKeyMap() { return LoadedMap(); }
  /// Keys that are not in the store are left out.
  static void AddBackupKey(std::string_view key, ValueType valueType);
  static void AddBackupKeys(const KeyMap& keys);
  /// The listed keys with their values, as the text of a JSON object.
  static std::string Backup();
  /// Replaces all preferences but the notification switch by those of a backup.
  static void Recover(const JsonData& backup);

 private:
  void OnFrame() override;
  void OnQuit() override;

  static KeyMap& LoadedMap();
  static void Remember(std::string_view key, ValueType valueType);
  static void ProcessBackup();

  static inline RunStatic<bool> s_isSaveDirty, s_isKeysBackupDirty;
  static inline RunStatic<std::optional<KeyMap>> s_backupKeyMap;

  float timer = 1;
};

}  // namespace patience
