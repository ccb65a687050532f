/*
 * Checks the services that stand between the game and the system around it: links, analytics,
 * crash reports, push messages, videos and pings. Use<T> puts an implementation in place and
 * returns it, so a test can set its fields or drive it, while Get returns the current one. Answers
 * come through callbacks, and the tests check how often they come as well as what they say.
 */
#include <gmock/gmock.h>

#include "engine/base/time/date_time.h"
#include "engine/platform/folders.h"
#include "engine/platform/outside/analytics_sink.h"
#include "engine/platform/outside/crash_reporter.h"
#include "engine/platform/outside/games_account.h"
#include "engine/platform/outside/link_opener.h"
#include "engine/platform/outside/pinger.h"
#include "engine/platform/outside/push_provider.h"
#include "engine/platform/outside/rewarded_video.h"
#include "support/eventually.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace tarvil {
namespace {

using testing::ElementsAre;

TEST(OutsideService, IsLocalUntilReplaced) {
  EXPECT_FALSE(GamesAccount::Get().IsInstalled());
  GamesAccount::Use<LocalGamesAccount>().installed = true;
  EXPECT_TRUE(GamesAccount::Get().IsInstalled());
}

TEST(LinkOpener, OpensOnlyWebAndMailLinks) {
  auto& opener = LinkOpener::Use<RecordingLinkOpener>();
  std::vector<bool> answers;
  // The scheme is compared without regard to case. "--help" must not pass, as an opener could take
  // it for an option.
  for (const char* link : {"HTTPS://a.test", "file:///bin/sh", "--help", "", "mailto:a@b.test"})
    opener.Open(link, [&](bool opened) { answers.push_back(opened); });
  EXPECT_THAT(opener.links, ElementsAre("HTTPS://a.test", "mailto:a@b.test"));
  // A refused link is answered too, so that the player hears of it.
  EXPECT_THAT(answers, ElementsAre(true, false, false, false, true));
}

using SystemLinkOpening = WorldTest;

TEST_F(SystemLinkOpening, HandsTheLinkWholeToTheOpenerAndHearsWhetherItTookIt) {
  TempFolder folder;
  const Path told = folder / "told";
  const Path shellRan = folder / "shell ran";
  // A link that a shell would split, expand and run.
  const std::string link = "mailto:a@b.test?subject=a b;c&body=$(touch '" + shellRan.string() + "')\"'*";
  // Each script replaces the opener. Exit code 0 alone means opened; other codes, death by a
  // signal and a missing program all count as not opened.
  const struct {
    const char* name;
    const char* script;
    bool opened;
  } cases[] = {
      {"a mail program took it", "printf '%s|%s' \"$#\" \"$1\" > \"$TOLD\"\n", true},
      {"nothing can open it", "exit 3\n", false},
      {"the mail program failed", "exit 4\n", false},
      {"the opener was killed", "kill -9 $$\n", false},
      {"no opener on this system", nullptr, false},
  };
  // The script inherits the path through the environment, so its text needs no quoting of it.
  setenv("TOLD", told.c_str(), 1);
  for (const auto& [name, script, opened] : cases) {
    SCOPED_TRACE(name);
    auto& opener = LinkOpener::Use<SystemLinkOpener>();
    opener.program = (folder / "xdg-open").string();
    // Removes the script of the previous case, or the case without an opener would find it.
    std::filesystem::remove(opener.program);
    if (script) {
      ReplaceFile(opener.program, std::string("#!/bin/sh\n") + script);
      std::filesystem::permissions(opener.program, std::filesystem::perms::owner_all);
    }
    std::vector<bool> answers;
    opener.Open(link, [&](bool answer) { answers.push_back(answer); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // Two more steps give a second, mistaken answer the chance to show up.
    Step(2);
    EXPECT_THAT(answers, ElementsAre(opened));
  }
  unsetenv("TOLD");
  // One argument, equal to the link, proves that nothing split or expanded it. The other scripts
  // leave this result untouched.
  EXPECT_EQ(ReadFile(told), "1|" + link);
  EXPECT_FALSE(std::filesystem::exists(shellRan));
}

TEST(AnalyticsSink, ItsFileStaysSmall) {
  auto& sink = AnalyticsSink::Use<LocalAnalyticsSink>();
  // Two million characters push the log past its limit, so by the next record this one is gone.
  sink.Record("tracker", "event", std::string(2'000'000, 'x'));
  sink.Record("tracker", "event", {{"name", "a\nb"}});
  EXPECT_THAT(sink.Calls(), ElementsAre(Json::Parse(R"({"backEnd":"tracker","call":"event","data":{"name":"a\nb"}})")));
}

TEST(CrashReporter, KeepsAReportWithItsTagsAndMetadata) {
  // A default DateTime is the epoch, which makes the time in the report predictable.
  WallClock::Freeze(DateTime());
  // Metadata is set once and goes into the reports sent later, whereas tags belong to a single
  // report.
  CrashReporter::Get().SetMetadata("uuid", "u1");
  CrashReporter::Get().Send({.kind = CrashReport::Kind::Exception, .text = "boom", .tags = {{"sceneName", "Menu"}}});
  EXPECT_EQ(ReadFile(Folders::Persistent() / "crash-reports.jsonl"),
            R"({"time":"1970-01-01T00:00:00Z","kind":"exception","text":"boom","stackTrace":"",)"
            R"("tags":{"sceneName":"Menu"},"metadata":{"uuid":"u1"}})"
            "\n");
}

TEST(PushProvider, AnswersFromAnotherThreadAndKeepsAnEarlyToken) {
  auto& push = PushProvider::Use<LocalPushProvider>();
  // Atomic because the callback runs on another thread. The caller's id is captured by value while
  // still on this one.
  std::atomic<bool> available = false;
  push.CheckDependencies([&, caller = std::this_thread::get_id()](const std::string& status) {
    available = status == PushProvider::kAvailable && std::this_thread::get_id() != caller;
  });
  EXPECT_TRUE(Eventually([&] { return available.load(); }));

  std::vector<std::string> tokens;
  // Arrives before anyone listens; it is held and handed over by Listen, ahead of "late".
  push.SetToken("early");
  push.Listen([&](const std::string& token) { tokens.push_back(token); }, {});
  push.SetToken("late");
  EXPECT_THAT(tokens, ElementsAre("early", "late"));
}

TEST(RewardedVideo, EveryPlayEndsOnce) {
  auto& video = RewardedVideo::Use<LocalRewardedVideo>();
  std::vector<bool> endings;
  // The second Play ends the first with false. The first Close then ends the second with true, and
  // the other Close finds nothing left to end.
  for (int i = 0; i < 2; ++i) video.Play([&](bool finished) { endings.push_back(finished); });
  video.Close(true);
  video.Close(true);
  EXPECT_THAT(endings, ElementsAre(false, true));
}

// Start returns a function to ask for the result, which stays empty here.
TEST(Pinger, ANonsenseAddressIsNeverAnswered) { EXPECT_EQ(Pinger::Get().Start("no address")(), std::nullopt); }

}  // namespace
}  // namespace tarvil
