/*
 * Checks three separate parts of the main menu: the community button, the model loader and the top
 * bar. The button test moves from signed out to signed in by pushing an account record, and
 * compares the links opened with the requests sent.
 */
#include <gmock/gmock.h>

#include "core/game_state/lobby_authorization_service.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/platform/outside/link_opener.h"
#include "metagame/main_menu/main_menu_main.h"
#include "network_support/network_test.h"
#include "social/top_bar/top_bar.h"
#include "support/log_capture.h"

namespace tarvil::metagame {
namespace {

using MenuParts = NetworkTest;

TEST_F(MenuParts, TheCommunityLinkAlwaysOpensButOnlyASignedInVisitIsReported) {
  // This is a reference to the recorder's own list, so it also sees the links opened by later
  // clicks.
  const auto& links = LinkOpener::Use<RecordingLinkOpener>().links;
  const auto button = Spawn<SocialButton>();
  UpdateEventsFromServer::Get();
  LobbyAuthorizationService::Get();
  Connect();
  button->OnClick();
  Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "money", "value": 1}]})");
  EXPECT_TRUE(servers.Requests("social.join").empty());
  button->OnClick();

  const LogCapture log;
  button->linkTerm = "Common/no_such_link";
  button->OnClick();
  Settle();
  EXPECT_TRUE(log.Contains("link not found"));
  // Three clicks open two links, because the unknown term opens nothing. Only the second click is
  // reported: the first came before the account record.
  EXPECT_EQ(links.size(), 2u);
  EXPECT_EQ(servers.Requests("social.join").size(), 1u);
}

TEST_F(MenuParts, AFailedRebuildDoesNotBlockTheNext) {
  const LogCapture log;
  const auto loader = Spawn<MainMenuLoadModel>();
  loader->LoadModel();
  Step();
  EXPECT_EQ(log.Errors().size(), 1u);
  // The flag must drop after the logged error, or it would still say that a load is under way.
  EXPECT_FALSE(loader->IsStartLoadModel());
}

TEST_F(MenuParts, TheTopBarEnabledLastIsTheMainOne) {
  const auto first = Spawn<social::TopBar>();
  const auto second = Spawn<social::TopBar>();
  EXPECT_EQ(social::TopBar::MainTopBar, second);
  // Hiding and showing enables the first bar again, so it takes the main place back from the
  // second.
  first->sceneObject->Hide();
  first->sceneObject->Show();
  EXPECT_EQ(social::TopBar::MainTopBar, first);
}

}  // namespace
}  // namespace tarvil::metagame
