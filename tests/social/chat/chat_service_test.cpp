/*
 * Tests the chat's model through its service, and its badges, region setting and pop-ups through
 * small scenes. Most tests script the histories and then call StartChat, which creates the
 * service; from there, received messages and account events change its state. Order is part of
 * what is checked, for messages within a channel and for talks among each other. What the service
 * asks of the lobby is read from the recorded requests.
 */
#include "core/game_state/lobby_authorization_service.h"
#include "core/server_data/region_services.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/image.h"
#include "social/chat/chat_test.h"
#include "social/chat/model/system_message_service.h"
#include "support/log_capture.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, so comparisons with ElementsAre check the sorting as well as the
// content.
std::vector<int64_t> Ids(const ChatMessages& messages) {
  return messages.Select([](const auto& message) { return message->id; }).ToVector();
}

using ChatModel = ChatTest;

TEST_F(ChatModel, LoadsTheHistoriesOnceAndAgainAfterARegionSwitch) {
  SetHistories({{"public", {InChannel(2, "public"), InChannel(1, "public")}}});
  StartChat();
  Names asked;
  for (const Json& request : servers.Requests("chat.get_history")) {
    asked.push_back(fmt::format("{} {}", request["peer"]["type"].AsText(), request["limit"].IntegerOr(0)));
  }
  // One request for each kind, with a limit of 30 for the shared channels and 100 for private
  // messages. The public history is answered as 2, 1 and must be stored as 1, 2.
  EXPECT_THAT(asked, ElementsAre("public 30", "group 30", "clan 30", "user 100"));
  EXPECT_THAT(Ids(Chat().GetMessages("public")), ElementsAre(1, 2));

  // A new connection followed by account news must not load the histories again, so the count
  // stays at 4.
  Drop();
  Connect();
  ChangeStat("money", 1);
  EXPECT_EQ(servers.Requests("chat.get_history").size(), 4u);

  // The reload after the switch is made to fail. The old region's messages have to be gone even
  // though nothing came to replace them.
  servers.Fail("chat.get_history", 500);
  RegionServices::switchChatChannel(3);
  ChangeStat("regionId", 3);
  ChangeStat("money", 2);
  EXPECT_EQ(servers.Requests("user.update").at(0)["regionId"], 3);
  // Two account events follow the switch but cause only one reload: 4 earlier requests and 4 new
  // ones.
  EXPECT_EQ(servers.Requests("chat.get_history").size(), 8u);
  EXPECT_TRUE(Chat().GetMessages("public").IsNull());
}

TEST_F(ChatModel, AReplyReplacesOnlyTheTalksInItAndKeepsTheirOrder) {
  // The last entry has neither sender nor recipient, so it belongs to no talk and is skipped.
  // Ann's talk ends with 2 and bob's with 3, which the player wrote.
  SetHistories({{"user", {ToMe(1, "ann"), Message(3, Player("me"), Player("bob")), ToMe(2, "ann"), {{"id", 9}}}}});
  StartChat();
  EXPECT_THAT(Ids(Chat().GetAllLastPrivateMessages()), ElementsAre(2, 3));

  SetHistories({{"user", {ToMe(5, "cid"), ToMe(4, "ann")}}});
  Chat().RequestPrivateMessagesByUUID("ann");
  Settle();
  EXPECT_EQ(servers.Requests("chat.get_history").back()["peer"], Json::Parse(R"({"type":"user","userUuid":"ann"})"));
  // Ann's messages 1 and 2 are replaced by 4 in her old place, bob's talk is not in the reply and
  // stays, and cid's is added at the end. One message is left in each talk, hence the 3 unread.
  EXPECT_THAT(Ids(Chat().GetAllLastPrivateMessages()), ElementsAre(4, 3, 5));
  EXPECT_EQ(Chat().GetCountPrivateUnreadMessages(), 3);
}

TEST_F(ChatModel, DropsRepeatedAndHomelessMessages) {
  StartChat();
  int heard = 0;
  const ChatListener listener = [&] { ++heard; };
  // The same listener is registered twice for the public channel. It is still called once for
  // message 1, and the repeated message calls nobody.
  for (const char* type : {"public", "public", "user"}) Chat().SubscribeToChannelMessages(type, listener);

  const LogCapture log;
  Receive(InChannel(1, "public"));
  Receive(InChannel(1, "public"));
  // Three ways to have no home: no recipient, a private recipient that names no user, and no
  // sender to tell whose talk it is. Each is reported without being logged as an error, and the
  // repeated message 1 is not among the three.
  Receive({{"id", 2}, {"sender", Player("ann")}});
  Receive({{"id", 3}, {"recipient", {{"type", "user"}}}});
  Receive({{"id", 4}, {"recipient", Player("me")}});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(log.Count("Dropped a chat message"), 3);
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_TRUE(Chat().GetAllLastPrivateMessages().empty());
}

TEST_F(ChatModel, EachBadgeCountsItsOwnKindsUpToItsMaximum) {
  StartChat();
  // The dot and the sum follow the shared channels, and the talks counter only private messages.
  // The sum has a low maximum so that a few messages reach it.
  LoadSceneSource(R"(
- name: Screen
  use: widgets/screen
  children:
    - {name: Dot, use: social/chat/unread_dot}
    - {name: Talks, use: social/chat/unread_counter, kind: Private}
    - {name: Sum, use: social/chat/unread_counter, components: [{CounterNewMessages: {maxNumberShow: 3}}]})");
  const auto dot = ComponentOn<Image>("Dot");
  EXPECT_THAT(TextsOf("Count"), IsEmpty());

  Receive(ToMe(1, "ann"));
  EXPECT_FALSE(dot->IsEnabled());
  // The ids repeat the private message's 1. A message is a duplicate only within its own channel,
  // so each of these counts.
  Receive(InChannel(1, "public"));
  Receive(InChannel(1, "group"));
  EXPECT_TRUE(dot->IsEnabled());
  EXPECT_THAT(TextsOf("Talks/Badge/Count"), ElementsAre("1"));
  EXPECT_THAT(TextsOf("Sum/Badge/Count"), ElementsAre("2"));
  Receive(InChannel(7, "clan"));
  // The clan's message makes three, and reaching the maximum is already enough for the plus sign.
  EXPECT_THAT(TextsOf("Sum/Badge/Count"), ElementsAre("+3"));

  Chat().SendToServerMessagesIsRead("user", "ann");
  Chat().SendToServerMessagesIsRead("clan");
  // Nothing was ever received from support, so its mark goes out with id 0.
  Chat().SendToServerMessagesIsRead("support");
  Settle();
  EXPECT_THAT(ReadMarks(), ElementsAre("user ann 1", "clan - 7", "support - 0"));
  EXPECT_THAT(TextsOf("Count"), ElementsAre("1"));
}

TEST_F(ChatModel, OnlyThePlayersOwnChoiceSwitchesTheRegion) {
  StartChat();
  ChangeStat("regionId", 7);
  // The null between the two regions is skipped, so region 7 stands at index 1 in the list.
  // Showing that choice must not be taken for the player's own and sent back.
  servers.Reply("model.regions", R"({"list": [{"id": 4, "name": "English"}, null, {"id": 7, "name": "Russian"}]})");
  Open("social/chat/region_setting");
  const auto regions = Shown<Dropdown>("Regions");
  EXPECT_EQ(regions->GetValue(), 1);
  EXPECT_THAT(servers.Requests("user.update"), IsEmpty());

  regions->SetValue(0);
  // The old region is reported once more after the player has chosen. It must neither move the
  // selection back nor cause a second request, and the confirmation with 4 changes nothing either.
  ChangeStat("regionId", 7);
  ChangeStat("regionId", 4);
  EXPECT_EQ(regions->GetValue(), 0);
  ASSERT_EQ(servers.Requests("user.update").size(), 1u);
  EXPECT_EQ(servers.Requests("user.update")[0]["regionId"], 4);
}

TEST_F(ChatModel, ServiceMessagesPopUpOnceEachTheLatestFirst) {
  const Json system{{"type", "system"}};
  // Support and system messages are numbered separately, which the last Receive uses: it has id 1,
  // as a system message does, and must still pop up.
  const Json support{{"type", "support"}};
  SetHistories({{"system",
                 {Message(1, system, system, "first"),
                  Message(2, nullptr, system, "second"),
                  {{"id", 3}},
                  {{"id", 4}, {"recipient", system}, {"unread", false}}}}});
  StartChat();
  LobbyAuthorizationService::Get().AuthorizedProp().Set(true);
  // Added only after the histories are loaded and the player is authorized, so it has to pick up
  // the unread messages already waiting as well as those that come later.
  Services::Add(SystemMessageService::Create());
  Settle();
  Receive(Message(1, system, system, "again"));
  Receive(InChannel(5, "group"));
  // The group's message is marked as read without a request, so no group mark appears at the end.
  // This also lets the final count be 0.
  Chat().SetMessagesIsRead("group");
  Receive(Message(1, support, support, "same id, other channel"));

  // Each press of the button marks the message on show and brings up the next. Entry 3 has no
  // recipient, entry 4 is already read and "again" repeats id 1, so none of them has a turn.
  for (const auto& [title, text] :
       {std::pair("System message", "second"), std::pair("Message from support", "same id, other channel"),
        std::pair("System message", "first")}) {
    EXPECT_THAT(TextsOf("Title"), ElementsAre(title));
    EXPECT_THAT(TextsOf("Message"), ElementsAre(text));
    Press("Center");
  }
  EXPECT_FALSE(Shows("SystemMessage"));
  EXPECT_THAT(ReadMarks(), ElementsAre("system - 2", "support - 1", "system - 1"));
  EXPECT_EQ(Chat().GetCountUnreadMessages(), 0);
}

}  // namespace
}  // namespace tarvil::social
