/*
 * Checks how the desktop's helper programs are started, by putting scripts in their place that
 * record the arguments they get. The search path holds just the test's folder meanwhile, so no
 * real program can answer.
 */
#include "engine/desktop/system_shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/io/asset_store.h"
#include "lab/temp_folder.h"

namespace patience {
namespace {

/// Leaves only a folder of the test's own programs on the search path.
class SystemShellTest : public testing::Test {
 protected:
  // The usual path has been copied into its member by now, since members are set up before this
  // body runs.
  SystemShellTest() { setenv("PATH", m_folder.Path().c_str(), 1); }
  ~SystemShellTest() override { setenv("PATH", m_usualPath.c_str(), 1); }

  /// A program that writes down its arguments, each in brackets.
  void Provide(const std::string& program) {
    // The arguments go to a second file that is then renamed, so a reader never finds them half
    // written. The full path to mv is needed because the search path no longer leads there.
    const auto file = m_folder.Write(
        program, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.new\" && /bin/mv \"$0.new\" \"$0.got\"\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }

  std::string ArgumentsOf(const std::string& program) {
    // Waits up to ten seconds, 1000 times 10 ms, for the record to appear.
    constexpr int kTries = 1000;
    for (int i = 0; i < kTries; ++i) {
      if (const auto got = ReadWholeFile(m_folder.Path() / (program + ".got"))) return *got;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "it never ran";
  }

  SystemShell m_shell;

 private:
  TempFolder m_folder;
  std::string m_usualPath = std::getenv("PATH");
};

TEST_F(SystemShellTest, TextReachesTheDesktopsProgramsAsItIs) {
  Provide("xdg-open");
  // No shell may interpret the address: the $(id) and the backquotes must arrive as plain
  // characters.
  EXPECT_TRUE(m_shell.OpenAddress("https://example.invalid/?a=$(id)&b=`id`;*"));
  EXPECT_EQ(ArgumentsOf("xdg-open"), "[https://example.invalid/?a=$(id)&b=`id`;*]");

  Provide("notify-send");
  EXPECT_TRUE(m_shell.Notify("--help", "it's \"time\""));
  // The -- ends the options, so a title of --help is shown as text.
  EXPECT_EQ(ArgumentsOf("notify-send"), "[--app-name=Patience][--][--help][it's \"time\"]");
}

TEST_F(SystemShellTest, AMissingProgramIsAFailure) {
  EXPECT_FALSE(m_shell.OpenAddress("https://example.invalid/"));
  EXPECT_FALSE(m_shell.Notify("Patience", "Come back"));
}

}  // namespace
}  // namespace patience
