/*
 * Plays chat, friends and gifts between two clients of one test server, and checks that what one
 * does arrives at the other. Hawk is driven in the test's process through the player, while Wren
 * is driven by commands to a second client, so every exchange has to wait for text or a badge on
 * the receiving side. Steps that are not under test, such as founding a clan, go straight to the
 * lobby through Ask. Unread counts build up while a player is away from a channel and fall when it
 * is opened, so the order of the taps decides the expected numbers.
 */
#include "core/game_state/game_info.h"
#include "engine/base/text/text.h"
#include "engine/ui/input/probe.h"
#include "engine/ui/text/text.h"
#include "journeys/journey.h"
#include "journeys/other_player.h"
#include "network/protocol/chat_api.h"
#include "network/protocol/clan_api.h"
#include "network/protocol/friends_api.h"
#include "network/protocol/group_api.h"
#include "social/chat/show_private_chat_ui.h"
#include "support/log_capture.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

using drive::Driver;

TEST_F(Journey, TheChatBenchShowsMadeUpMessagesWithTheirAuthors) {
  SignUp();
  // Starts after the sign-up, so only errors from the bench itself count.
  const LogCapture log;
  // Made-up events come in over the lobby connection, like real ones.
  ui::Scenes().SetSceneFocus("ChatBench");
  player->Tap("Hello");
  player->WaitForText("Anyone up for the canyon?");
  player->Tap("Reply");
  player->WaitForText("Give me a minute.");
  for (const char* author : {"Wren", "Moss"}) {
    // Several labels bear this name, one for each message shown, so it is enough that one of them
    // holds the author.
    EXPECT_TRUE(std::ranges::any_of(probe::FindObjects("Name"), [&](const Handle<SceneObject>& name) {
      return name->GetComponent<Text>()->GetText() == author;
    })) << author;
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// Hawk plays in the test's own process, and Wren is a second client.
class ChatAndFriends : public Journey {
 protected:
  void SetUp() override {
    SignUp("Hawk");
    wren.emplace(Server(), "Wren", &player);
  }

  /// Sets the stage past the interface.
  template <class P, class R>
  Ref<R> Ask(ApiMethod<P, R> command, const std::type_identity_t<P>& param) {
    const auto reply = Network().SendAsync(command, param);
    player->WaitUntil([&] { return reply.IsDone(); }, "the lobby's reply");
    EXPECT_FALSE(reply.Result().HasError());
    return reply.Result().data;
  }
  // Takes the first match of a search by name, so it needs Wren to be registered already, as SetUp
  // sees to.
  String WrensUuid() { return Ask(ClientApi::friendsApi::search, {.value = "Wren"})->data.First()->uuid; }

  void WrenWrites(std::string_view text) {
    // Returns only once the text shows in Wren's own window, which keeps two messages in a row in
    // their order.
    wren->Type("Draft", text);
    wren->Tap("Send");
    wren->WaitForText(text);
  }
  void HawkWrites(std::string_view text) {
    player->Type("Draft", text);
    // Hawk sends with the Return key and Wren with the button, so both ways of sending are
    // exercised.
    player->Key("Return");
    player->WaitForText(text);
  }

  /// An empty count stands for no badge.
  void WaitForBadge(std::string_view name, std::string_view count) {
    // The labels are looked up on every poll, because a change of scene replaces them. For
    // "ChatUnread" the path is ChatUnread/Badge/Count: with no such label the text is empty and
    // equals an empty count, while "2" needs a label that reads 2.
    const auto shows = [&] {
      const auto labels = probe::FindObjects(fmt::format("{}/Badge/Count", name));
      return (labels.empty() ? String() : labels.First()->GetComponent<Text>()->GetText()) == count;
    };
    player->WaitUntil(shows, fmt::format("\"{}\" on {}", count, name));
  }

  // Empty until SetUp, because the second client can only be made once the server and Hawk's
  // player are there.
  std::optional<OtherPlayer> wren;
};

TEST_F(ChatAndFriends, TwoPlayersTalkInPublicAndInPrivateAndTheUnreadSurvivesARestart) {
  player->Tap("Chat");
  wren->Tap("Chat");
  // Tags and a placeholder in a message must reach both players as typed, neither styled nor
  // filled in, hence the wait for the raw text on each side.
  HawkWrites("<b>Anyone</b> for {0}?");
  player->WaitForText("(19)");
  wren->WaitForText("<b>Anyone</b> for {0}?");
  WrenWrites("Я здесь");
  player->WaitForText("Я здесь");
  player->Tap("Back");
  WaitForMenu();

  // Opens the private talk by Wren's uuid alone, without a route through the friends' screens. The
  // object is persistent so that it does not go with the scene it was made in.
  const auto opener = SceneObject::CreatePersistent("Opener")->AddComponent<social::ShowPrivateChatUi>();
  opener->chatScene = SceneReference("Chat");
  opener->SetUUID(WrensUuid());
  opener->Show();
  player->Wait("AllTalks");
  HawkWrites("Just between us");
  player->Tap("Back");
  WaitForMenu();
  wren->Wait("PrivateUnread/Badge");
  wren->Tap("PrivateTab");
  wren->Tap("Talk");
  wren->WaitForText("Just between us");
  WrenWrites("Of course");
  WrenWrites("Not a word");
  // Hawk is in the menu when Wren's two messages come, so both count as unread.
  WaitForBadge("ChatUnread", "2");

  // Launches again without a new sign-up, so the count of 2 has to come back for the same account.
  Launch();
  WaitForMenu();
  WaitForBadge("ChatUnread", "2");
  player->Tap("Chat");
  WaitForBadge("PrivateUnread", "2");
  player->Tap("PrivateTab");
  player->Wait("NewMessage");
  player->Tap("Talk");
  player->WaitForText("Of course");
  WaitForBadge("PrivateUnread", "");
  player->Tap("AllTalks");
  EXPECT_FALSE(Driver::Sees("NewMessage"));
  // The badge could be cleared on the client alone, so the history is asked for again to see that
  // the server also holds the messages as read.
  const auto history = Ask(ClientApi::chatApi::chat_get_history, {.peer = InputChatPeer{.type = "user"}});
  EXPECT_FALSE(history->list.Any([](const auto& message) { return message->unread; }));
}

TEST_F(ChatAndFriends, TheGroupAndTheClanEachHaveAChannelAndABadge) {
  const String uuid = WrensUuid();
  Ask(ClientApi::clanApi::create, {.name = "Grey Herons", .emblem = "emblem1", .entryType = ClanEntryType::invites});
  for (const char* control : {"Social", "Previous"}) wren->Tap(control);
  wren->Wait("Previous");
  // Leaves a standing request to join Hawk's clan, which the accepting call further down answers;
  // that call has to come after it.
  for (const char* control : {"Find", "clan_5", "Join"}) wren->Tap(control);
  wren->Wait("StopInvite");
  for (const char* back : {"ClanGroup/Top/Back", "Rating/Top/Back", "SocialHub/Top/Back"}) wren->Tap(back);
  wren->Wait("Chat");

  Ask(ClientApi::groupApi::create, {.minLevel = 0, .name = "Night Watch", .mode = GroupMode::invites});
  Ask(ClientApi::groupApi::invites_group_send, {.userUUID = uuid});
  wren->Tap("Buttons/Right");
  wren->Wait("Chat");
  Ask(ClientApi::clanApi::invite_user_to_clan_response, {.userUuid = uuid, .accept = true});
  // Joining a clan sets off several fetches, and a tap between two of them would be lost.
  for (int tries = 0; tries < 100 && !Contains(wren->Do("controls"), "/GroupTab"); ++tries) {
    // The closing quote in the pattern keeps longer names such as ChatUnread from matching. The
    // loop makes at most 100 tries with 0.2 seconds between them, about 20 seconds in all, and
    // ends when the group's tab is seen.
    if (Contains(wren->Do("controls"), "/Chat\"")) wren->Tap("Chat");
    wren->Do("sleep 0.2");
  }
  wren->Tap("GroupTab");
  WrenWrites("Ready when you are");
  wren->Tap("ClanTab");
  WrenWrites("Thanks for having me");
  WrenWrites("When do we play?");
  // The menu's badge adds up the channels: one message to the group and two to the clan make 3.
  WaitForBadge("ChatUnread", "3");
  player->Tap("Chat");
  WaitForBadge("GroupUnread", "1");
  WaitForBadge("ClanUnread", "2");

  player->Tap("ClanTab");
  player->WaitForText("Thanks for having me");
  WaitForBadge("ClanUnread", "");
  HawkWrites("Tonight");
  wren->WaitForText("Tonight");
  player->Tap("Back");
  // Reading the clan's two messages leaves the one to the group, so 3 falls to 1.
  WaitForBadge("ChatUnread", "1");
}

TEST_F(ChatAndFriends, TwoPlayersBecomeFriendsAndExchangeGifts) {
  const int32_t gold = StatsTools::GetCurrentMoney();
  player->Tap("Social");
  player->Tap("Next");
  player->Type("FindPlayer", "Wren");
  player->WaitForText("Add friend");
  // The first button of a friend's row changes its meaning with the state: add, cancel, send a
  // gift, take a gift. Waiting for its text before each tap makes sure that the tap does what is
  // meant.
  player->Tap("FirstAction");
  player->WaitForText("Cancel");
  wren->WaitForText("Hawk wants to be your friend.");
  wren->Tap("Buttons/Right");

  player->WaitForText("Send gift");
  player->Tap("FirstAction");
  player->WaitUntil([] { return !Driver::Sees("Players/Viewport/Content/Friend/FirstAction"); }, "the gift's going");
  wren->Tap("Social");
  wren->Tap("Next");
  wren->Tap("TakeAllGifts");
  wren->WaitForText("Gold: +50");
  wren->Tap("Thanks");
  wren->Tap("SendAllGifts");

  player->WaitForText("Take gift");
  player->Tap("FirstAction");
  player->WaitForText("Gold: +50");
  player->Tap("Thanks");
  // The balance may follow the window, so it is polled. Exactly 50 more than at the start also
  // shows that sending a gift costs Hawk no gold.
  player->WaitUntil([&] { return StatsTools::GetCurrentMoney() == gold + 50; }, "the gold's arrival");
}

}  // namespace
}  // namespace tarvil
