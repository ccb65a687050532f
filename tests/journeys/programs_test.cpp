#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/data/files.h"
#include "support/standin_process.h"
#include "support/temp_folder.h"

namespace tarvil {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string output;
  std::string errors;
};

/// Runs one of the programs with no display to find.
Outcome RunProgram(std::string_view program, std::string_view options, std::string_view input = "") {
  // The folder has to live until both result files have been read in the return statement.
  const TempFolder folder;
  ReplaceFile(folder.GetPath() / "in", input);
  // The options go in unquoted so that the shell splits them into separate arguments. Dropping the
  // display variables and pointing XDG_RUNTIME_DIR at the temporary folder keeps the host's own
  // window system from being found.
  const std::string command = fmt::format(
      "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=\"$PWD\" '{}' "
      "--data-dir data {} <in >out 2>errors",
      folder.GetPath().string(), (ProgramFolder() / program).string(), options);
  // std::system returns a wait status, not an exit code, so the value needs WEXITSTATUS before a
  // test can compare it.
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadFile(folder.GetPath() / "out").value(),
          ReadFile(folder.GetPath() / "errors").value()};
}

TEST(Programs, SayInOneLineWhyTheyCannotStart) {
  // The row with empty options has nothing to refuse, so that run gets as far as looking for a
  // display.
  const struct {
    const char* program;
    const char* options;
    const char* words;
  } cases[] = {
      {"tarvil", "--fly", "--fly"},
      {"tarvil", "--size 1280", "WxH"},
      {"tarvil", "--server localhost", "HOST:PORT"},
      {"tarvil", "", "display"},
      {"tarvil-drive", "--scene Nowhere", "Nowhere"},
  };
  for (const auto& [program, options, words] : cases) {
    SCOPED_TRACE(options);
    const Outcome outcome = RunProgram(program, options);
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr(words));
    // Exactly one newline is allowed: a usage text or further log lines after the reason would
    // fail the case.
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST(Programs, TheScriptedPlayerAnswersEachLineUntilItQuits) {
  // Four lines go in and three answers come out: jump is refused without ending the run, and the
  // last sleep is not answered because quit comes before it.
  const Outcome outcome = RunProgram("tarvil-drive", "--scene Gallery", "sleep 0\njump\nquit\nsleep 0\n");
  EXPECT_EQ(outcome.output, "ok\nerror unknown command jump\nok\n");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST(Programs, TakeANewcomerFromTheFirstStartToTheEndOfABattle) {
  const StandinProcess server({"--battle-seconds", "10"});
  // A newcomer keeps the hints: over the form, in the menu, in mode selection, three while he gets ready for the
  // battle, and one over its results.
  const std::string hints = "TutorialHint/Frame/Buttons/";
  const std::string closeHint = "tap " + hints + "Center";
  const std::vector<std::string> script{"tap AcceptTerms",
                                        closeHint,
                                        "type Nickname Newcomer",
                                        "tap CreatePlayer",
                                        "tap " + hints + "Left",
                                        closeHint,
                                        "tap Play",
                                        closeHint,
                                        "tap StartBattle",
                                        closeHint,
                                        closeHint,
                                        closeHint,
                                        "tap Fire",
                                        "wait " + hints + "Center 60",
                                        closeHint,
                                        "wait Continue",
                                        "quit"};
  const Outcome outcome =
      RunProgram("tarvil-drive", "--server " + server.Domain(), fmt::format("{}\n", fmt::join(script, "\n")));
  // The script has 17 lines, so 17 lines of ok are expected. Taking the number from the script
  // lets it grow without a change here.
  EXPECT_EQ(outcome.output, fmt::format("{}\n", fmt::join(std::vector<std::string>(script.size(), "ok"), "\n")))
      << outcome.errors;
  EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace tarvil
