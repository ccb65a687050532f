#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "engine/platform/folders.h"
#include "journeys/journey.h"
#include "shop_tools/pickers/window_select_flag.h"
#include "support/log_capture.h"

namespace tarvil {
namespace {

using drive::Driver;

// How many flags the picker must offer; it has to follow any change to that set.
constexpr int kFlags = 21;

class StartJourney : public Journey {
 protected:
  /// Every percentage that the loading view shows until the create-player window opens, with its hint in front.
  std::set<std::string> WatchDownload() {
    // Each poll adds the percentages on the screen at that moment, and the set drops repeats.
    // Values that pass between two polls are missed, so a test can ask for a least number of them
    // but not for an exact list.
    std::set<std::string> shown;
    const auto isOver = [&] {
      for (const std::string& text : Driver::Texts()) {
        if (text.ends_with('%')) shown.insert(text);
      }
      return Driver::Sees("TutorialHint/Frame/Buttons/Center");
    };
    player->WaitUntil(isOver, "the end of the download");
    return shown;
  }

  static String Stat(const char* name) { return GameInfo::Get().AccountInfo->stats->GetString(name); }

  // Built with the fixture, before the test body runs, so it covers the first launch too.
  LogCapture log;
};

TEST_F(StartJourney, AFirstStartCreatesThePlayerAndTheSecondIsTheSameOne) {
  Launch();
  player->Tap("AcceptTerms");
  EXPECT_GE(WatchDownload().size(), 3u);
  CloseHint();
  // One step back from the untouched choice, male1, leads to female4, the avatar expected after
  // the restart.
  player->Tap("Previous");
  player->Tap("ChooseFlag");
  player->Tap("de");
  player->Tap("SaveFlag");
  // The picker is opened again and closed without SaveFlag, so the tap on fr must not replace de.
  player->Tap("ChooseFlag");
  EXPECT_EQ(player->Wait("fr")->GetParent()->GetComponentsInChildren<shop_tools::FlagItem>().Count(), kFlags);
  player->Tap("fr");
  player->Tap("FlagWindow/Frame/Close");
  player->Type("Nickname", "Ястреб");
  player->Tap("CreatePlayer");
  SkipHints();
  WaitForMenu();
  const String uuid = GameInfo::Get().AccountInfo->yourUUID;

  Launch();
  WaitForMenu();
  EXPECT_EQ(GameInfo::Get().AccountInfo->yourUUID, uuid);
  EXPECT_EQ(Stat("nickname"), "Ястреб");
  EXPECT_EQ(Stat("avatar"), "female4");
  EXPECT_EQ(Stat("flag"), "de");
  // One creation over two launches shows that the second start signed in to the existing account.
  EXPECT_EQ(Server().Requests("user.create").size(), 1u);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StartJourney, AKilledServerShowsTheReconnectWindowUntilItIsBack) {
  SignUp();
  Server().Kill();
  player->Wait("ConnectionLost");
  EXPECT_FALSE(LobbyAuthorizationService::Get().IsAuthorized());

  Server().Restart();
  player->WaitUntilGone("ConnectionLost");
  WaitForMenu();
}

TEST_F(StartJourney, EachFailedStepOfTheStartCanBeRepeated) {
  const Path shippedList = Folders::Packaged() / "AssetBundles/Android/InfoAssetBundle.json.txt";
  // The test damages the list of bundles, so it works on a temporary copy and leaves the packaged
  // original whole.
  const TempFolder packaged;
  std::filesystem::copy(Folders::Packaged(), packaged.GetPath(), std::filesystem::copy_options::recursive);
  Folders::SetPackaged(packaged.GetPath());
  const Path copiedList = packaged / "AssetBundles/Android/InfoAssetBundle.json.txt";
  // A lone brace is not valid JSON, so the start fails at the list first, before the dead server
  // matters.
  ReplaceFile(copiedList, "{");
  Server().Kill();

  Launch();
  player->Tap("AcceptTerms");
  player->WaitForText("could not be loaded");
  // Only the list is mended here. The server is still down, which makes the download the next step
  // to fail.
  ReplaceFile(copiedList, *ReadFile(shippedList));
  player->Tap("Center");

  player->WaitUntil([&] { return log.Contains("error load assets bundles file"); }, "the download's error window");
  Server().Restart();
  // The server is back but answers 500 for its resources, so the failure moves on to the
  // documents. This fault has no limit and lasts until ClearFaults.
  Server().AddFault({{"on", "/resources/"}, {"do", "error"}, {"code", 500}});
  player->Tap("Center");

  player->WaitUntil([&] { return log.Contains("Error load file"); }, "the documents' error window");
  Server().ClearFaults();
  // Limited to one time, so the repeated login passes without the fault being cleared. That makes
  // the two login requests counted at the end.
  Server().AddFault({{"on", "auth.login.uuid"}, {"do", "error"}, {"code", 9}, {"message", "Closed"}, {"times", 1}});
  player->Tap("Center");

  player->WaitForText("Closed");
  player->Tap("Center");
  CloseHint();
  player->Wait("Nickname");
  EXPECT_EQ(Server().Requests("auth.login.uuid").size(), 2u);
}

TEST_F(StartJourney, ATakenNicknameBringsTheWindowBackAsItWas) {
  Server().AddFault({{"on", "user.create"}, {"do", "error"}, {"code", 104}, {"times", 1}});
  Launch();
  player->Tap("AcceptTerms");
  CloseHint();
  player->Type("Nickname", "Al");
  // Two letters are too short, so the button stays hidden; the four of Alma bring it out.
  EXPECT_FALSE(Driver::Sees("CreatePlayer"));
  player->Type("Nickname", "Alma");
  player->Tap("CreatePlayer");
  player->WaitForText("already taken");
  player->Tap("Center");
  // The nickname is not typed again: the last request must still carry Alma, which proves that the
  // window kept it.
  player->Tap("CreatePlayer");
  SkipHints();
  WaitForMenu();
  EXPECT_EQ(
      Server().Requests("user.create").back(),
      Json::Parse(R"({"avatar": "male1", "gender": "male", "nickname": "Alma", "flag": "flags_96", "lang": "en"})"));
}

}  // namespace
}  // namespace tarvil
