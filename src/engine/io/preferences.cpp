/*
 * Keeps the preferences in memory together with the changes the file has yet to receive. Getters
 * read only m_values, while Set, DeleteKey and DeleteAll update both sides, so that the file's
 * content plus m_changes equals m_values. Commit hands the changes over once Save has asked for
 * it.
 */
#include "engine/io/preferences.h"

#include <utility>

namespace patience {
namespace {

template <class T>
const T* FindTyped(const PrefValues& values, std::string_view key) {
  // An absent key and a value of another type both give null. Nothing is converted: an int read
  // through GetFloat yields the fallback.
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::optional<std::string> MemoryPreferenceFile::Write(const Changes& changes) {
  // Clearing comes first, so values set after a DeleteAll survive it.
  if (changes.deleteAllFirst) m_values.clear();
  for (const auto& [key, value] : changes.values) {
    if (value) {
      m_values.insert_or_assign(key, *value);
    } else {
      m_values.erase(key);
    }
  }
  return std::nullopt;
}

Preferences::Preferences(PreferenceFile& file) : m_file(file), m_values(file.Read()) {}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = FindTyped<int>(m_values, key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = FindTyped<float>(m_values, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = FindTyped<std::string>(m_values, key);
  return value ? *value : std::string(fallback);
}

std::optional<PrefValue> Preferences::Get(std::string_view key) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return std::nullopt;
  return found->second;
}

bool Preferences::HasKey(std::string_view key) const { return m_values.contains(key); }

void Preferences::Set(std::string_view key, PrefValue value) {
  // Variants compare their type too, so float 1 replaces int 1, while setting an equal value
  // leaves nothing to write.
  if (const auto found = m_values.find(key); found != m_values.end() && found->second == value) {
    return;
  }
  m_changes.values.insert_or_assign(std::string(key), value);
  m_values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return;
  // Recorded before the erase, which destroys the key that `found` points to.
  m_changes.values.insert_or_assign(found->first, std::nullopt);
  m_values.erase(found);
}

void Preferences::DeleteAll() {
  m_values.clear();
  // Drops earlier pending changes, which the deletion would wipe out anyway.
  m_changes = {.deleteAllFirst = true};
}

std::optional<std::string> Preferences::Commit() {
  // The request is used up even if the write fails, so another attempt waits for the next Save.
  if (!std::exchange(m_saveAsked, false)) return std::nullopt;
  if (!m_changes.deleteAllFirst && m_changes.values.empty()) return std::nullopt;

  auto failure = m_file.Write(m_changes);
  if (!failure) {
    m_changes = {};
  } else if (std::exchange(m_failureReported, true)) {
    // The failure was reported before, so the caller hears nothing, but m_changes stays as it is
    // for a later commit.
    failure.reset();
  }
  return failure;
}

}  // namespace patience
