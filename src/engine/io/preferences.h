#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace patience {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// Where preferences last between runs.
class PreferenceFile {
 public:
  /// What changed since the last write. A key without a value was deleted.
  struct Changes {
    bool deleteAllFirst = false;
    std::map<std::string, std::optional<PrefValue>, std::less<>> values;
  };

  virtual ~PreferenceFile() = default;
  virtual PrefValues Read() = 0;
  /// Stores all of `changes` or none. Answers what went wrong, if anything did.
  virtual std::optional<std::string> Write(const Changes& changes) = 0;
};

/// A file that lasts as long as the object does, for runs that should leave nothing behind.
class MemoryPreferenceFile final : public PreferenceFile {
 public:
  PrefValues Read() override { return m_values; }
  std::optional<std::string> Write(const Changes& changes) override;

 private:
  PrefValues m_values;
};

/// The key-value store of the player's settings and progress. Reads and writes work on memory;
/// the engine commits at the end of a frame in which `Save` was called. A value of another type
/// than the one asked for reads as the default.
class Preferences {
 public:
  explicit Preferences(PreferenceFile& file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  std::optional<PrefValue> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, PrefValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Asks for everything set so far to be stored at the end of this frame.
  void Save() { m_saveAsked = true; }

  /// Stores the changes in one transaction if `Save` asked for it. After a failure the changes
  /// are kept for the next commit; only the first failure of a run is answered.
  std::optional<std::string> Commit();

 private:
  PreferenceFile& m_file;
  PrefValues m_values;
  PreferenceFile::Changes m_changes;
  bool m_saveAsked = false;
  bool m_failureReported = false;
};

}  // namespace patience
