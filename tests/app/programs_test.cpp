#include <gmock/gmock.h>
#include <sys/wait.h>

#include "drive/desktop/virtual_desktop.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using ::testing::HasSubstr;

/// Runs the built programs, with a data home of their own and no display.
class ProgramsTest : public ::testing::Test {
 protected:
  /// The exit status of a shell command run in the build folder.
  int Run(std::string_view command) {
    const std::string script = fmt::format(
        "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && "
        "export XDG_DATA_HOME='{1}' && {2} >'{1}/out' 2>'{1}/err'",
        DefaultContentDir().parent_path().string(), temp.path().string(), command);
    const int status = std::system(script.c_str());
    out = ReadFile(temp.path() / "out");
    err = ReadFile(temp.path() / "err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir temp;
  std::string out, err;
};

TEST_F(ProgramsTest, SpiderExplainsItselfAndItsFailures) {
  EXPECT_EQ(Run("./spider --help"), 0);
  EXPECT_THAT(out, HasSubstr("--data-dir DIR"));
  EXPECT_EQ(Run("./spider --version"), 0);
  EXPECT_THAT(out, ::testing::MatchesRegex("spider [0-9.]+\n"));
  EXPECT_EQ(Run("./spider --fast"), 2);
  EXPECT_THAT(err, HasSubstr("unknown option '--fast'"));
  EXPECT_EQ(Run("timeout 60 ./spider"), 1);
  EXPECT_THAT(err, HasSubstr("no display"));
}

TEST_F(ProgramsTest, WithoutATerminalAFailureShowsInABoxThatNobodyHasToClose) {
  // On a Wayland desktop SDL has zenity show the box. This one stays open until the test ends.
  const std::filesystem::path box = temp.path() / "zenity", shown = temp.path() / "shown";
  ReplaceFile(shown, "");
  ReplaceFile(box,
              fmt::format("#!/bin/sh\necho $* >'{0}'\nwhile [ -e '{0}' ]; do sleep 0.1; done\n",
                          shown.string()));
  std::filesystem::permissions(box, std::filesystem::perms::owner_all);
  ReplaceFile(temp.path() / "spider", "a file in the place of the data folder");

  // A pipe ends only when every process has let go of it.
  EXPECT_EQ(Run("PATH=$XDG_DATA_HOME:$PATH WAYLAND_DISPLAY=none ./spider 2>&1 | timeout 60 cat"),
            0);
  EXPECT_THAT(out, HasSubstr("/spider cannot be written"));
  EXPECT_TRUE(drive::Eventually(
      [&] { return ReadFile(shown).find("/spider cannot be written") != std::string::npos; }));
}

TEST_F(ProgramsTest, DriveAnswersEachLineAndKeepsItsStateInTheDataHome) {
  EXPECT_EQ(Run(R"(printf 'wait 0.1\n\nfly\nkey z' | ./drive)"), 0) << err;
  EXPECT_EQ(out,
            "{\"ok\":true}\n"
            "{\"ok\":false,\"error\":\"unknown command 'fly'\"}\n"
            "{\"ok\":true}\n");
  EXPECT_TRUE(std::filesystem::exists(temp.path() / "spider/prefs.db"));
}

}  // namespace
}  // namespace vorqa::test
