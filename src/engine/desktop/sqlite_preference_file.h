#pragma once

#include <filesystem>
#include <memory>

#include "engine/desktop/data_folder_lock.h"
#include "engine/io/preferences.h"

struct sqlite3;

namespace patience {

/// The preferences in an SQLite file of the data folder. Whenever the process is killed, the file
/// holds the last write whole. A damaged file is moved aside; one that can only be read is read,
/// and every write tries again to open it for writing, so that the room freed on a full disk is
/// used. It writes only while this process holds the data folder, which the lock it is given
/// takes as soon as the folder exists.
class SqlitePreferenceFile final : public PreferenceFile {
 public:
  static constexpr const char* kFileName = "preferences.db";

  /// The file in the lock's folder. The lock must outlive it.
  explicit SqlitePreferenceFile(DataFolderLock& lock);

  PrefValues Read() override;
  /// A failure is answered as a sentence for the player.
  std::optional<std::string> Write(const Changes& changes) override;

  /// What the player must be told about the file as it was found.
  const std::optional<std::string>& Notice() const { return m_notice; }

 private:
  enum class Access { ReadWrite, ReadOnly };

  using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  // These answer an SQLite result code. A failed open leaves the file open as it was.
  int OpenWritable();
  int Open(Access access);
  static int ReadInto(sqlite3* database, PrefValues& values);
  int Apply(const Changes& changes);
  int Execute(const char* sql);
  static int Execute(sqlite3* database, const char* sql);
  bool MoveAside();

  DataFolderLock& m_lock;
  std::filesystem::path m_path;
  Database m_database;
  bool m_writable = false;
  int m_openResult = 0;  // of the last try to open the file for writing
  std::optional<std::string> m_notice;
};

}  // namespace patience
