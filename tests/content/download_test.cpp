/*
 * Checks what the download service leaves on the device when the server cuts, stalls, damages or
 * refuses its answers. A run reads the configuration, then the list, then the files it needs. Each
 * file grows under a "_temp" name, and it gets its own name and an ".md5.txt" beside it only once
 * it is whole, so a later run can go on from the bytes already there. The tests read the requested
 * ranges back from the server to tell a resumed transfer from a fresh one.
 */
#include "content/content_test.h"

namespace tarvil::content {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

TEST_F(DownloadTest, AcceptsOnlyWholeFilesAndResumesAfterAnyFault) {
  const std::string whole = Bytes(1000);
  // The inner lambda holds its own copy of the bytes, because it runs long after the outer call
  // has returned.
  const auto leave = [](std::string bytes) { return [bytes](const Path& temp) { ReplaceFile(temp, bytes); }; };
  const HttpFault none{.times = 0};
  const struct {
    std::string name;
    HttpFault fault;
    /// What an earlier run, or the device, has done to the "_temp" file.
    std::function<void(const Path&)> prepare;
    // Downloads that must fail before the one that succeeds. Zero means the service recovers
    // within a single run, as it does from damage or a useless "_temp" file.
    int failedRuns;
    // Ranges asked for over all runs of the case, in order. In "cut" the first run asks from 0 and
    // gets 400 bytes, and the second asks from 400. In "left_by_another_version" the 500 foreign
    // bytes are continued, the hash of the whole fails, and the same run starts again from 0. A
    // complete "_temp" file needs no request, and one of 1500 bytes is dropped unasked because the
    // list says 1000.
    std::vector<std::string> ranges;
  } cases[] = {
      {"cut", {.cutAfter = 400}, {}, 1, {"bytes=0-", "bytes=400-"}},
      {"stalled", {.stallAfter = 300}, {}, 1, {"bytes=0-", "bytes=300-"}},
      {"server_error", {.status = 500}, leave(whole.substr(0, 100)), 1, {"bytes=100-", "bytes=100-"}},
      {"corrupt", {.corrupt = true}, {}, 0, {"bytes=0-", "bytes=0-"}},
      {"range_ignored", {.ignoreRange = true}, leave(whole.substr(0, 100)), 1, {"bytes=100-", "bytes=0-"}},
      {"killed_midway", none, leave(whole.substr(0, 700)), 0, {"bytes=700-"}},
      {"killed_before_the_check", none, leave(whole), 0, {}},
      {"left_by_another_version", none, leave(Bytes(500, 7)), 0, {"bytes=500-", "bytes=0-"}},
      {"left_too_long", none, leave(Bytes(1500)), 0, {"bytes=0-"}},
      {"disk_full", none, [](const Path& temp) { fs::create_symlink("/dev/full", temp); }, 1, {"bytes=0-", "bytes=0-"}},
  };
  // Taken by value, since the fault is adjusted below and the table is const.
  for (auto [name, fault, prepare, failedRuns, ranges] : cases) {
    SCOPED_TRACE(name);
    const Path temp = OnDevice(name + "_temp");
    Publish({{name, whole}}, {name});
    if (prepare) prepare(temp);
    fault.rangedOnly = true;
    // Caps a real fault at one bad answer, so the next attempt succeeds, and leaves the zero of
    // "none" as it is.
    fault.times = std::min(fault.times, 1);
    if (fault.times > 0) server.Misbehave(PathOf(name), fault);
    // Only the stalled case has to run into the timeout, so it alone gets a short one.
    service->timeouts = {.read = fault.stallAfter ? 1s : 30s};

    for (int run = 0; run < failedRuns; ++run) {
      errors.clear();
      EXPECT_FALSE(Download());
      EXPECT_EQ(errors.size(), 2);
      EXPECT_FALSE(fs::exists(OnDevice(name)) || fs::exists(OnDevice(name + ".md5.txt")));
      // The link to /dev/full makes each write fail for lack of space. It has to go before the
      // next run, which would otherwise write into it again.
      if (fs::is_symlink(temp)) fs::remove(temp);
    }
    EXPECT_TRUE(Download());
    EXPECT_EQ(ReadFile(OnDevice(name)), whole);
    EXPECT_EQ(ReadFile(OnDevice(name + ".md5.txt")), Md5::Of(whole));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(Ranges(name), ranges);
  }
}

TEST_F(DownloadTest, GivesUpOnAFileThatAlwaysComesDamagedAndKeepsTheOldOne) {
  Publish({{"gun", "old"}}, {"gun"});
  ASSERT_TRUE(Download());
  Publish({{"gun", "newer"}}, {"gun"});
  server.Misbehave(PathOf("gun"), {.corrupt = true});

  EXPECT_FALSE(Download());
  // One request fetched "old", and three attempts were made at "newer" before the service gave up.
  EXPECT_EQ(Ranges("gun").size(), 1 + 3);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_FALSE(IsFailureOfKind<DontEqualHashFileException>(errors[0]));
  EXPECT_EQ(ReadFile(OnDevice("gun")), "old");
}

TEST_F(DownloadTest, FetchesOnlyWhatIsWantedMissingOrStale) {
  std::map<std::string, std::string> files{{"start", "1"}, {"asked", "2"}, {"unasked", "3"}};
  Publish(files, {"start", "shipped"});
  // Names match whatever their case and a repeated one is fetched once. An unknown name is only
  // logged and does not fail the run.
  ASSERT_TRUE(Download({"Asked", "asked", "nowhere"}));
  EXPECT_TRUE(log.Contains("Dont find load asset nowhere"));
  EXPECT_EQ(Ranges("asked").size(), 1);

  ASSERT_TRUE(Download({"asked"}));
  EXPECT_EQ(Ranges("start").size() + Ranges("asked").size(), 2);

  files["asked"] = "changed";
  Publish(files, {"start"});
  // The hash beside "start" still agrees with the list, so only a look at the file itself shows
  // that it is now empty. "asked" is fetched again although nobody names it, because the device
  // holds an outdated copy.
  ReplaceFile(OnDevice("start"), "");
  ASSERT_TRUE(Download());
  EXPECT_EQ(ReadFile(OnDevice("asked")), "changed");
  EXPECT_EQ(ReadFile(OnDevice("start")), "1");
  EXPECT_THAT(server.Requests(PathOf("unasked")), IsEmpty());
  EXPECT_THAT(server.Requests(PathOf("shipped")), IsEmpty());
}

TEST_F(DownloadTest, TellsItsStepsAndProgressAndLetsASecondCallJoin) {
  Publish({{"a", Bytes(10)}, {"b", Bytes(20)}, {"late", "x"}}, {"a", "b"});
  std::vector<std::string> steps;
  std::vector<float> totals;
  service->OnStartStep.Subscribe([&](const String& step) { steps.push_back(step); });
  service->OnProgressSteps.Subscribe([&](float total, float) { totals.push_back(total); });

  const Task<bool> run = service->LoadAssetsAsync();
  // A call during a run returns the task of that run, and its own names are dropped: "late" never
  // arrives.
  EXPECT_EQ(service->LoadAssetsAsync({"late"}), run);
  EXPECT_TRUE(Await(run));
  EXPECT_FALSE(fs::exists(OnDevice("late")));
  EXPECT_THAT(steps, ElementsAre("", "Load configuration", "Load assetbundles info", "a", "Calculate hash", "b",
                                 "Calculate hash"));
  EXPECT_TRUE(std::ranges::is_sorted(totals));
  EXPECT_THAT(totals, testing::Each(testing::AnyOf(0, 0.25f, 0.5f, 0.75f, 1)));
}

TEST_F(DownloadTest, FailsOnBadDocuments) {
  const auto listOf = [](std::string_view fileName) {
    return fmt::format(R"({{"allAssets": [{{"fileName": "{0}", "storage": "Server"}}],
                            "assetsLoadingWhenStartApplication": ["{0}"]}})",
                       fileName);
  };
  const struct {
    std::string path;
    std::optional<std::string> text;
    // A missing document is reported twice, one with bad content once.
    size_t errorEvents;
    const char* message;
  } cases[] = {
      {kConfiguration, std::nullopt, 2, " , url = http://"},
      {kConfiguration, "", 1, "Error load assets configuration"},
      {kConfiguration, "<html>", 1, ""},
      {kConfiguration, R"({"configurations": [{"configurationName": "default"}]})", 1, "no configuration"},
      {PathOf(kList), "", 1, "missing or incomplete"},
      {PathOf(kList), R"({"allAssets": []})", 1, "missing or incomplete"},
      {PathOf(kList), listOf("../escape"), 1, "not plain"},
      {PathOf(kList), listOf("/tmp/escape"), 1, "not plain"},
      {PathOf(kList), listOf(".."), 1, "not plain"},
      {PathOf(kList), listOf(""), 1, "not plain"},
  };
  for (const auto& [path, text, errorEvents, message] : cases) {
    SCOPED_TRACE(text.value_or("not found"));
    // Restores both documents, so that each case spoils just one of them.
    Publish({}, {});
    text ? server.Put(path, *text) : server.Remove(path);
    errors.clear();
    EXPECT_FALSE(Download());
    ASSERT_EQ(errors.size(), errorEvents);
    EXPECT_THAT(MessageOf(errors.back()), testing::HasSubstr(message));
    EXPECT_EQ(IsFailureOfKind<HttpErrorException>(errors.back()), !text);
  }
}

TEST_F(DownloadTest, FailsWhenTheFileCannotBePutInPlace) {
  Publish({{"gun", "bytes"}}, {"gun"});
  // Turns "gun" into a directory with something in it, which a file cannot be renamed over.
  ReplaceFile(OnDevice("gun/in the way"), "");
  EXPECT_FALSE(Download());
  EXPECT_FALSE(fs::exists(OnDevice("gun.md5.txt")));
}

TEST_F(DownloadTest, CanQuitInMidTransfer) {
  Publish({{"gun", Bytes(1000)}}, {"gun"});
  server.Misbehave(PathOf("gun"), {.stallAfter = 300, .rangedOnly = true});
  // Long enough that only the destruction below can end the stalled transfer.
  service->timeouts.read = 1h;
  const Task<bool> run = service->LoadAssetsAsync();
  ASSERT_TRUE(StepUntil([&] { return ReadFile(OnDevice("gun_temp")) == Bytes(300); }));

  service->sceneObject->DestroyNow();
  Step();
  EXPECT_TRUE(run.WasCancelled());
}

}  // namespace
}  // namespace tarvil::content
