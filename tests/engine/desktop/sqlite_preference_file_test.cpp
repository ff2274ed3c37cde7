#include "engine/desktop/sqlite_preference_file.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/desktop/data_folder_lock.h"
#include "engine/io/asset_store.h"
#include "lab/temp_folder.h"
#include "support/in_child.h"

namespace patience {
namespace {

using testing::HasSubstr;
using testing::Optional;

class SqlitePreferences : public testing::Test {
 protected:
  SqlitePreferenceFile Open() const { return SqlitePreferenceFile(m_folder.Path()); }
  TempFolder m_folder;
};

TEST_F(SqlitePreferences, ValuesKeepTheirTypes) {
  const std::string text("1'; --\0日", 10);
  Open().Write({.values = {{"old", 1}}});
  Open().Write({true, {{"int", 1}, {"float", 1.f}, {"digits", "1"}, {"text", text}, {"x", 0}}});
  Open().Write({.values = {{"x", std::nullopt}}});
  EXPECT_EQ(Open().Read(),
            (PrefValues{{"int", 1}, {"float", 1.f}, {"digits", "1"}, {"text", text}}));
  EXPECT_EQ(Open().Notice(), std::nullopt);
}

TEST_F(SqlitePreferences, AKilledWriterLeavesWholeWrites) {
  for (const int microseconds : {0, 700, 9000}) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      auto file = Open();
      for (int n = 1;; ++n) {
        file.Write({.values = {{"coins", -n}, {"items", n}}});
        if (n == 1) close(started[1]);
      }
    }
    close(started[1]);
    char nothing = 0;
    ASSERT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    usleep(microseconds);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const PrefValues values = Open().Read();
    EXPECT_EQ(std::get<int>(values.at("coins")), -std::get<int>(values.at("items")));
  }
}

TEST_F(SqlitePreferences, DamagedFilesAreKeptAndReported) {
  for (const std::string number : {"1", "2"}) {
    const std::string garbage = std::string(5000, '?') + number;
    m_folder.Write(SqlitePreferenceFile::kFileName, garbage);
    auto file = Open();
    EXPECT_THAT(file.Notice(), Optional(HasSubstr("The old file is kept")));
    EXPECT_EQ(ReadWholeFile(m_folder.Path() / ("preferences.db.damaged-" + number)), garbage);
    EXPECT_EQ(file.Write({.values = {{"a", 1}}}), std::nullopt);
  }
}

TEST_F(SqlitePreferences, AWriteThatDoesNotFitChangesNothing) {
  auto file = Open();
  file.Write({.values = {{"a", 1}}});
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{64 << 10, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const auto failure = file.Write({.values = {{"a", 2}, {"b", std::string(1 << 20, 'x')}}});
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(failure, Optional(HasSubstr("cannot be saved")));
  EXPECT_EQ(file.Read(), (PrefValues{{"a", 1}}));
  EXPECT_EQ(file.Write({.values = {{"a", 3}}}), std::nullopt);
}

TEST_F(SqlitePreferences, AnUnusableFolderOnlyFailsTheWrites) {
  SqlitePreferenceFile file(m_folder.Write("file", "") / "folder");
  EXPECT_TRUE(file.Read().empty());
  EXPECT_THAT(file.Write({.values = {{"a", 1}}}), Optional(HasSubstr("cannot be saved")));
}

TEST_F(SqlitePreferences, AFreshFolderOnAFullDiskSaysSoAndIsWrittenOnceThereIsRoom) {
  const std::string outcome = InChild([this]() -> std::string {
    // A small disk of the test's own, which only this child process sees.
    const auto disk = m_folder.Path();
    const bool mounted = (unshare(CLONE_NEWNS) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) &&
                         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=128k") == 0;
    if (!mounted) return "no disk of its own";
    {
      std::ofstream filler(disk / "filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), block.size()) && filler.flush()) {
      }
    }
    std::string seen;
    {
      SqlitePreferenceFile file(disk / "patience");
      seen += file.Write({.values = {{"a", 1}}}).value_or("saved") + " | ";
      std::filesystem::remove(disk / "filler");
      seen += file.Write({.values = {{"a", 2}}}).value_or("saved") + " | ";
    }
    const PrefValues read = SqlitePreferenceFile(disk / "patience").Read();
    return seen + (read == PrefValues{{"a", 2}} ? "kept" : "lost");
  });
  if (outcome == "no disk of its own") GTEST_SKIP() << "cannot mount a small disk here";
  EXPECT_EQ(outcome,
            "Your progress cannot be saved, because the disk is full. You can go on playing. | "
            "saved | kept");
}

TEST_F(SqlitePreferences, OneCopyHoldsTheFolderAtATime) {
  {
    const DataFolderLock first(m_folder.Path() / "new");
    EXPECT_FALSE(first.HeldElsewhere());
    EXPECT_TRUE(DataFolderLock(m_folder.Path() / "new").HeldElsewhere());
  }
  EXPECT_FALSE(DataFolderLock(m_folder.Path() / "new").HeldElsewhere());
}

}  // namespace
}  // namespace patience
