#pragma once

#include <filesystem>
#include <memory>

#include "engine/io/preferences.h"

struct sqlite3;

namespace patience {

/// The preferences in an SQLite file of the data folder. Whenever the process is killed, the file
/// holds the last write whole. A damaged file is moved aside; one that can only be read is read,
/// and every write then fails. Take a `DataFolderLock` first.
class SqlitePreferenceFile final : public PreferenceFile {
 public:
  static constexpr const char* kFileName = "preferences.db";

  explicit SqlitePreferenceFile(const std::filesystem::path& folder);

  PrefValues Read() override;
  /// A failure is answered as a sentence for the player.
  std::optional<std::string> Write(const Changes& changes) override;

  /// What the player must be told about the file as it was found.
  const std::optional<std::string>& Notice() const { return m_notice; }

 private:
  enum class Access { ReadWrite, ReadOnly };

  // These answer an SQLite result code.
  int Open(Access access);
  int ReadInto(PrefValues& values);
  int Apply(const Changes& changes);
  int Execute(const char* sql);
  bool MoveAside();

  std::filesystem::path m_path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
  std::optional<std::string> m_notice;
};

}  // namespace patience
