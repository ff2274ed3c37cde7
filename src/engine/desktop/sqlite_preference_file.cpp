#include "engine/desktop/sqlite_preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>

namespace patience {
namespace {

namespace fs = std::filesystem;

// What the player is told. Each sentence is a term of the language files.
constexpr const char* kUnreadable = "Your saved progress is damaged and could not be read.";
constexpr const char* kMovedAside =
    "Your saved progress was damaged, so the game starts afresh. The old file is kept in the data "
    "folder.";
constexpr const char* kDiskFull =
    "Your progress cannot be saved, because the disk is full. You can go on playing.";
constexpr const char* kNotWritable =
    "Your progress cannot be saved, because the data folder cannot be written to. You can go on "
    "playing.";

// Exclusive locking keeps the log's index in memory, so the file opens on a full disk too.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID)";

// A statement that failed to compile answers that failure from every step.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : m_status(sqlite3_prepare_v2(database, sql, -1, &m_handle, nullptr)) {}
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(m_handle); }

  int Step() { return m_status == SQLITE_OK ? sqlite3_step(m_handle) : m_status; }

  template <class... Values>
  int Run(const Values&... values) {
    if (m_status != SQLITE_OK) return m_status;
    int parameter = 0;
    (Bind(++parameter, values), ...);
    const int result = Step();
    sqlite3_reset(m_handle);
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
    return text ? std::string(text, sqlite3_column_bytes(m_handle, column)) : "";
  }

  std::optional<PrefValue> Value(int column) {
    switch (sqlite3_column_type(m_handle, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(m_handle, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_handle, column));
      case SQLITE_TEXT: return Text(column);
      default: return std::nullopt;
    }
  }

 private:
  void Bind(int parameter, int value) { sqlite3_bind_int(m_handle, parameter, value); }
  void Bind(int parameter, float value) { sqlite3_bind_double(m_handle, parameter, value); }
  void Bind(int parameter, const std::string& value) {
    sqlite3_bind_text64(m_handle, parameter, value.data(), value.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  }
  void Bind(int parameter, const PrefValue& value) {
    std::visit([&](const auto& typed) { Bind(parameter, typed); }, value);
  }

  sqlite3_stmt* m_handle = nullptr;
  int m_status;
};

// A plain error is a database whose table is not ours.
bool IsDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// Opened so, SQLite neither locks the file nor creates anything beside it.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
  return uri + "?immutable=1";
}

}  // namespace

SqlitePreferenceFile::SqlitePreferenceFile(DataFolderLock& lock)
    : m_lock(lock), m_database(nullptr, &sqlite3_close) {
  std::error_code ignored;
  m_path = fs::absolute(lock.Folder() / kFileName, ignored);

  int result = OpenWritable();
  if (IsDamage(result) && MoveAside()) result = OpenWritable();
  if (result != SQLITE_OK) Open(Access::ReadOnly);
}

int SqlitePreferenceFile::OpenWritable() {
  std::error_code error;
  fs::create_directories(m_path.parent_path(), error);
  // A folder made only now is taken before anything is written to it; one that another copy took
  // meanwhile is left to that copy.
  const int result = error == std::errc::no_space_on_device ? SQLITE_FULL
                     : m_lock.MayWrite()                    ? Open(Access::ReadWrite)
                                                            : SQLITE_BUSY;
  m_writable = result == SQLITE_OK;
  m_openResult = result;
  return result;
}

int SqlitePreferenceFile::Open(Access access) {
  const bool writable = access == Access::ReadWrite;
  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(writable ? m_path.c_str() : ImmutableUri(m_path).c_str(), &opened,
                               writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                        : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               nullptr);
  Database database(opened, &sqlite3_close);
  if (result == SQLITE_OK && writable) result = Execute(opened, kSetUp);
  if (result == SQLITE_OK) {
    Statement check(opened, "PRAGMA quick_check(1)");
    result = check.Step();
    if (result == SQLITE_ROW) result = check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }
  if (PrefValues trial; result == SQLITE_OK) result = ReadInto(opened, trial);
  if (result == SQLITE_OK) {
    m_database = std::move(database);
  } else if (opened) {
    // A file that could not be created for want of room is the same as a full disk.
    if (sqlite3_system_errno(opened) == ENOSPC) result = SQLITE_FULL;
    // Closing must not copy the log into a file that is about to be kept as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  return result;
}

bool SqlitePreferenceFile::MoveAside() {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", m_path.string(), number);
  }
  fs::rename(m_path, aside, error);
  if (error) {
    m_notice = kUnreadable;
    return false;
  }
  fs::rename(m_path.string() + "-wal", aside.string() + "-wal", error);
  m_notice = kMovedAside;
  return true;
}

PrefValues SqlitePreferenceFile::Read() {
  PrefValues values;
  if (m_database) ReadInto(m_database.get(), values);
  return values;
}

int SqlitePreferenceFile::ReadInto(sqlite3* database, PrefValues& values) {
  Statement select(database, "SELECT key, value FROM preferences");
  int result = SQLITE_OK;
  while ((result = select.Step()) == SQLITE_ROW) {
    if (auto value = select.Value(1)) values.emplace(select.Text(0), std::move(*value));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<std::string> SqlitePreferenceFile::Write(const Changes& changes) {
  // A file that could not be made, as on a full disk, is tried again: the room may have come.
  // The values read, if any, are still the file's, for this process holds the folder. A damaged
  // file that stayed in its place is left alone.
  int result = m_writable ? SQLITE_OK : IsDamage(m_openResult) ? m_openResult : OpenWritable();
  if (result == SQLITE_OK) result = Execute("BEGIN IMMEDIATE");
  if (result == SQLITE_OK) {
    result = Apply(changes);
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result == SQLITE_OK) return std::nullopt;
    Execute("ROLLBACK");
  }
  return result == SQLITE_FULL ? kDiskFull : kNotWritable;
}

int SqlitePreferenceFile::Apply(const Changes& changes) {
  int result = changes.deleteAllFirst ? Execute("DELETE FROM preferences") : SQLITE_OK;
  Statement put(m_database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  Statement remove(m_database.get(), "DELETE FROM preferences WHERE key = ?");
  for (const auto& [key, value] : changes.values) {
    if (result != SQLITE_OK) break;
    result = value ? put.Run(key, *value) : remove.Run(key);
  }
  return result;
}

int SqlitePreferenceFile::Execute(const char* sql) { return Execute(m_database.get(), sql); }

int SqlitePreferenceFile::Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

}  // namespace patience
