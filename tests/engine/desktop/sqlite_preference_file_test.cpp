/*
 * Checks that preferences survive on disk through kills, damage, full disks and a second running
 * copy. A DataFolderLock claims the folder, and a SqlitePreferenceFile built on it reads and
 * writes there. Failures come back as text for the player and an empty optional means success, so
 * the game can go on when saving fails. Several tests use a child process, to be killed or to have
 * a disk of its own.
 */
#include "engine/desktop/sqlite_preference_file.h"

#include <fmt/format.h>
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
  // Each call makes a new object on the same lock, so what it reads has come from the disk.
  SqlitePreferenceFile Open() { return SqlitePreferenceFile(m_lock); }
  TempFolder m_folder;
  // Declared after the folder because it is built from its path, and so also released before the
  // folder goes.
  DataFolderLock m_lock{m_folder.Path()};
};

TEST_F(SqlitePreferences, ValuesKeepTheirTypes) {
  // The length is given because the text holds a zero byte, at which a plain literal would end:
  // six characters, the zero and three bytes for the last sign make 10.
  const std::string text("1'; --\0日", 10);
  Open().Write({.values = {{"old", 1}}});
  // The leading true makes this write replace everything, so old is gone afterwards. The write
  // below has no such flag and removes only x, whose value is empty.
  Open().Write({true, {{"int", 1}, {"float", 1.f}, {"digits", "1"}, {"text", text}, {"x", 0}}});
  Open().Write({.values = {{"x", std::nullopt}}});
  EXPECT_EQ(Open().Read(),
            (PrefValues{{"int", 1}, {"float", 1.f}, {"digits", "1"}, {"text", text}}));
  EXPECT_EQ(Open().Notice(), std::nullopt);
}

TEST_F(SqlitePreferences, AKilledWriterLeavesWholeWrites) {
  // Different delays let the kill fall at different points of a write.
  for (const int microseconds : {0, 700, 9000}) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      auto file = Open();
      for (int n = 1;; ++n) {
        // Both values change in one write and always cancel out, so a write kept by halves would
        // show as a mismatch.
        file.Write({.values = {{"coins", -n}, {"items", n}}});
        if (n == 1) close(started[1]);
      }
    }
    // The parent's own copy must be closed too, or the read below would never see the end of the
    // pipe. That end comes when the child closes its copy, after its first complete write.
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
  // The second round damages the file anew: the kept copy gets the next number and must not
  // overwrite the first.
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
  // Going over the file size limit raises this signal, which would end the process by default.
  // Ignored, it lets the write fail with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const auto failure = file.Write({.values = {{"a", 2}, {"b", std::string(1 << 20, 'x')}}});
  // The limit is lifted before anything is checked, as it holds for every file this process
  // writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(failure, Optional(HasSubstr("cannot be saved")));
  EXPECT_EQ(file.Read(), (PrefValues{{"a", 1}}));
  EXPECT_EQ(file.Write({.values = {{"a", 3}}}), std::nullopt);
}

TEST_F(SqlitePreferences, AnUnusableFolderOnlyFailsTheWrites) {
  // A folder cannot be made beneath a plain file, so there is nowhere to store anything.
  DataFolderLock lock(m_folder.Write("file", "") / "folder");
  SqlitePreferenceFile file(lock);
  EXPECT_TRUE(file.Read().empty());
  EXPECT_THAT(file.Write({.values = {{"a", 1}}}), Optional(HasSubstr("cannot be saved")));
}

TEST_F(SqlitePreferences, AFreshFolderOnAFullDiskSaysSoAndIsWrittenOnceThereIsRoom) {
  constexpr const char* kFull =
      "Your progress cannot be saved, because the disk is full. You can go on playing.";
  constexpr const char* kBeside =
      "Your progress cannot be saved, because the data folder cannot be written to. You can go on "
      "playing.";
  // Out of blocks, the folder is made and held but its file cannot be; out of inodes, not even
  // the folder is made. Either way, once there is room, one copy alone writes the folder.
  const struct {
    const char* disk;
    bool useUpInodes;
    std::string outcome;
  } cases[] = {
      {"size=128k", false,
       fmt::format("{0} | second copy refused | saved | saved | held | kept", kFull)},
      {"size=128k,nr_inodes=64", true,
       fmt::format("{0} | second copy runs | {1} | saved | held | kept", kFull, kBeside)},
  };
  for (const auto& [options, useUpInodes, expected] : cases) {
    SCOPED_TRACE(options);
    const std::string outcome = InChild([&, options = options, useUpInodes = useUpInodes] {
      // A small disk of the test's own, which only this child process sees.
      const auto disk = m_folder.Path();
      // A mount namespace of its own needs privileges, so a user namespace is tried as well.
      // Making the mounts private keeps the small disk from showing outside this child.
      const bool mounted =
          (unshare(CLONE_NEWNS) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) &&
          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
          mount("tmpfs", disk.c_str(), "tmpfs", 0, options) == 0;
      if (!mounted) return std::string("no disk of its own");
      {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Writes blocks until the disk takes no more; the flush makes each failure show at once.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
      }
      int inodes = 0;
      while (useUpInodes && std::ofstream(disk / fmt::format("inode{}", inodes))) ++inodes;
      const auto folder = disk / "patience";
      std::string seen;
      const auto save = [&](SqlitePreferenceFile& file, int value) {
        seen += file.Write({.values = {{"a", value}}}).value_or("saved") + " | ";
      };
      {
        DataFolderLock lock(folder);
        SqlitePreferenceFile file(lock);
        save(file, 1);
        // From here on there is room again, though the first copy has not written since.
        std::filesystem::remove(disk / "filler");
        while (inodes > 0) std::filesystem::remove(disk / fmt::format("inode{}", --inodes));
        {
          // A second copy started now, once there is room, which the first may already hold.
          const DataFolderLock second(folder);
          // With only the blocks used up, the first copy already holds the folder and the second
          // is refused. With no inodes there was no folder to hold, so the second takes it and the
          // first cannot save until that one is gone.
          seen += second.HeldElsewhere() ? "second copy refused | " : "second copy runs | ";
          save(file, 2);
        }
        save(file, 3);
        seen += DataFolderLock(folder).HeldElsewhere() ? "held | " : "free | ";
      }
      DataFolderLock reader(folder);
      // Read through a new lock once the first is released: the last value saved, 3, must be
      // there.
      const PrefValues read = SqlitePreferenceFile(reader).Read();
      return seen + (read == PrefValues{{"a", 3}} ? "kept" : "lost");
    });
    if (outcome == "no disk of its own") GTEST_SKIP() << "cannot mount a small disk here";
    EXPECT_EQ(outcome, expected);
  }
}

TEST_F(SqlitePreferences, OneCopyHoldsTheFolderAtATime) {
  {
    const DataFolderLock first(m_folder.Path() / "new");
    EXPECT_FALSE(first.HeldElsewhere());
    // Both locks are in one process, so the hold belongs to the object and not to the process. It
    // ends with the block.
    EXPECT_TRUE(DataFolderLock(m_folder.Path() / "new").HeldElsewhere());
  }
  EXPECT_FALSE(DataFolderLock(m_folder.Path() / "new").HeldElsewhere());
}

}  // namespace
}  // namespace patience
