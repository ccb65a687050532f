/*
 * Runs the friends screens and their service against scripted server answers, from a pushed
 * request to the command a button sends. The service is registered in the fixture, and pushes fill
 * its lists of friends and requests; the widgets are then read back through the names, texts and
 * buttons they show. Relations are the thread through the tests: they decide which buttons a row
 * or the player window offers and which command follows. The page fixture adds two friends with
 * gifts, so its tests begin from the same rows and change them by a search, a tab or a gift.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "social/friends/friends_tabs.h"
#include "social/friends/model/friends_service.h"
#include "social/friends/model/friends_service_ui.h"
#include "social/membership/pages_test.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player's nickname is the same as the uuid.
class FriendsTest : public PagesTest {
 protected:
  FriendsTest() { Services::Add(FriendsService::Create()); }

  static Json Card(const char* uuid) { return {{"uuid", uuid}, {"nickname", uuid}}; }
  static Json Request(const char* author, const char* target) {
    return {{"author", Card(author)}, {"target", Card(target)}};
  }
  // The kind picks the event, and the push carries a whole list: an empty one withdraws the
  // incoming requests sent before.
  void PushRequests(const char* kind, Json::Array requests) {
    Push(fmt::format("event.friends.requests.{}", kind), Json{{"list", requests}});
  }
  // Returns the values in the order the commands were sent, so a test can check both what was
  // asked and how often.
  Names Values(const char* command) const {
    Names values;
    for (const Json& request : servers.Requests(command)) values.push_back(request["value"].AsText());
    return values;
  }
};

TEST_F(FriendsTest, ARequestEndsWithTheFriendshipOrTheRefusal) {
  Open("social/friends/request_dot");
  PushRequests("incoming", {Request("ann", "me"), Request("bob", "me")});
  // The empty object and the null stand for broken entries: they must neither stop the list from
  // being read nor hide dan's request.
  PushRequests("outgoing", {Request("me", "cid"), Request("me", "dan"), Json::Object(), nullptr});
  EXPECT_TRUE(Shown<Image>("Page")->IsEnabled());

  // No refusal is pushed for ann. Being listed as a friend must by itself end her incoming
  // request, or the dot would still be lit at the end.
  Push("event.friends.list", Json{{"list", Json::Array{Card("ann"), nullptr}}});
  // A refusal works in both directions: cid turned the player down, and bob's own request was
  // turned down. dan is not named and stays Outgoing.
  PushRequests("declined", {Request("me", "cid"), Request("bob", "me"), Json::Object()});
  using enum FriendRelation;
  for (const auto& [uuid, relation] : {std::pair("ann", Friend), {"bob", None}, {"cid", None}, {"dan", Outgoing}}) {
    EXPECT_EQ(Friends().RelationTo(uuid), relation) << uuid;
  }
  EXPECT_FALSE(Shown<Image>("Page")->IsEnabled());
}

TEST_F(FriendsTest, RequestsPopUpOneByOneAndNeverInABattle) {
  Services::Add(FriendsServiceUi::Create());
  // Requests that arrive while the UI is disabled must wait; enabling it later shows the first one
  // without another push.
  ui::Ui().IsEnableUi.Set(false);
  // The braces in the nickname look like a format placeholder and must reach the message
  // unchanged. The empty request in front is passed over.
  PushRequests("incoming", {Json::Object(), Request("{1}ann", "me"), Request("bob", "me")});
  EXPECT_FALSE(Shows("FriendRequest"));
  ui::Ui().IsEnableUi.Set(true);
  EXPECT_THAT(TextsOf("Message"), ElementsAre("{1}ann wants to be your friend."));

  // Closing the window counts as a refusal, so it sends a decline for the request on show.
  Press("Close");
  EXPECT_THAT(Values("friends.request.decline"), ElementsAre("{1}ann"));
  PushRequests("declined", {Request("{1}ann", "me")});
  // The next request keeps a pause: two seconds after the refusal nothing is shown, and by the
  // third bob's has come up.
  StepFor(2);
  EXPECT_FALSE(Shows("FriendRequest"));
  StepFor(1);
  EXPECT_THAT(TextsOf("Message"), ElementsAre("bob wants to be your friend."));

  // The empty list takes bob's request away while its window is open, so agreeing now must send no
  // accept.
  PushRequests("incoming", {});
  Press("Right");
  EXPECT_THAT(Values("friends.request.accept"), IsEmpty()) << "it was withdrawn";
}

TEST_F(FriendsTest, TheOnlineCounterAsksOneAtATimeAndOutlivesAnError) {
  servers.Hold("server_info");
  LoadSceneSource(R"([{name: Online, use: widgets/label, components: [{QueryOnlineUsers: {countOnline: "@.text"}}]}])");
  // Long enough for several queries, but the first is still unanswered, so the count checked below
  // must stay at one.
  StepFor(3.5f);
  servers.Fail("server_info", 500);
  Settle();
  EXPECT_EQ(servers.Requests("server_info").size(), 1u);
  servers.Reply("server_info", R"({"usersOnlineCount": 12})");
  // The failure must not end the polling: within one more second a new query is made and its 12
  // reaches the label.
  StepFor(1);
  EXPECT_EQ(ComponentOn<Text>("Online")->GetText(), "12");
}

// Answers at once with the same four players whatever was typed, so the filtering seen in the test
// is the window's own.
struct EveryoneFound : Tracked, ui::IWindowFindRequests {
  void OnFindUserInFriends(const String& /*nameOrId*/, ui::UsersCallback onFound) override {
    onFound(List<String>{"ann", "me", "bob", "cid"}.Select(
        [](const String& uuid) -> Ref<ShortUserInfo> { return ShortUserInfo{.uuid = uuid, .nickname = uuid}; }));
  }
  void OnFindUserInClan(const String& /*nameOrId*/, ui::UsersCallback /*onFound*/) override {}
};

TEST_F(FriendsTest, TheFindWindowGivesOneOrSeveralOfThoseNotExcluded) {
  EveryoneFound search;
  // Of the four found, me is the player and bob is excluded, which leaves ann and cid. With single
  // selection, switching both rows on leaves the later one, cid.
  for (const auto& [multiSelect, expected] : {std::pair(true, Names{"ann", "cid"}), std::pair(false, Names{"cid"})}) {
    Names chosen;
    const auto onChosen = [&](const List<Ref<ShortUserInfo>>& users) {
      for (const auto& user : users) chosen.push_back(user->uuid);
    };
    ui::Ui().ShowWindowFindUser(onChosen, &search, {"bob"}, multiSelect);
    EXPECT_FALSE(Shows("FoundUser"));
    Shown<InputField>("NameOrId")->onEndEdit.Invoke("x");
    EXPECT_THAT(TextsOf("FoundUser/Name"), ElementsAre("ann", "cid"));
    // Pressing with no row picked must keep the window open; the second press, after the rows are
    // switched on, closes it.
    Press("Choose");
    ASSERT_TRUE(Shows("FindUsers")) << "nobody is picked";

    for (const auto& row : probe::FindObjects("FoundUser")) row->GetComponent<Toggle>()->SetOn(true);
    Press("Choose");
    EXPECT_EQ(chosen, expected);
    EXPECT_FALSE(Shows("FindUsers"));
  }
}

class FriendsPage : public FriendsTest {
 protected:
  // Both friends have a gift waiting and five gifts remain, so the rows start as "Send gift, Take
  // gift".
  FriendsPage() {
    SetGiftsRemaining(5);
    Push("event.friends.list", R"({"list": [{"uuid": "ann", "nickname": "ann", "giftReceived": true},
        {"uuid": "bob", "nickname": "bob", "giftReceived": true}]})");
    Open("social/friends/friends_page");
    ComponentOn<FriendsMain>("Page")->OnEnterPreloadScene();
  }

  void SetGiftsRemaining(int count) {
    const Json stat{{"stat", "giftRemained"}, {"value", count}};
    Push("event.account_info", Json{{"yourUUID", "me"}, {"stats", Json::Array{stat}}});
  }
  // The search does not follow the text at once, so the step gives the page time to send it and
  // take the answer.
  void Type(const char* text) {
    Shown<InputField>("FindPlayer")->SetText(text);
    StepFor(1.2f);
  }

  /// Each row's name and buttons.
  static Names Rows() {
    Names rows;
    for (const auto& object : probe::FindObjects("Friend")) {
      const auto row = object->GetComponent<FriendsScrollerItem>();
      String line = row->textNick->GetText();
      // A button that is switched off is left out, so a label remaining on it from an earlier use
      // of the row does not appear in the line.
      for (const auto& button : {row->buttonFirst, row->buttonSecond}) {
        if (button->sceneObject->IsActiveSelf()) line += ", " + button->textButton->GetText();
      }
      rows.push_back(line);
    }
    return rows;
  }
};

TEST_F(FriendsPage, ASearchOffersWhatFitsEachRelationAndEndsWithItsText) {
  // dan has requests in both directions. His row must offer Cancel alone, so the outgoing one
  // takes precedence.
  PushRequests("incoming", {Request("cid", "me"), Request("dan", "me")});
  PushRequests("outgoing", {Request("me", "dan")});
  servers.Reply("friends.search", Json{{"data", Json::Array{Card("me"), Card("cid"), Card("dan"), Card("eve")}}});
  // Two letters but four bytes in UTF-8: a limit counted in bytes would let this through, since
  // the three letters of "abc" are enough.
  Type("яя");
  EXPECT_THAT(Values("friends.search"), IsEmpty());
  Type("abc");
  // The player's own card came back with the others and gets no row.
  EXPECT_THAT(Rows(), ElementsAre("cid, Accept, Decline", "dan, Cancel", "eve, Add friend"));

  Shown<InputField>("FindPlayer")->onEndEdit.Invoke("abc");
  Press("SecondAction");
  EXPECT_THAT(Values("friends.request.decline"), ElementsAre("cid"));
  EXPECT_THAT(Values("friends.search"), ElementsAre("abc")) << "leaving the field asks for nothing new";

  // A failed search keeps the rows of the last good one instead of clearing them.
  servers.Fail("friends.search", 500);
  Type("abcd");
  EXPECT_EQ(Rows().size(), 3u);

  // Without a search text the page shows the friends again, so the pushed list replaces the
  // results. eve has no gift waiting and gets one button.
  Type("");
  Push("event.friends.list", R"({"list": [{"uuid": "eve", "nickname": "eve"}]})");
  EXPECT_THAT(Rows(), ElementsAre("eve, Send gift"));
}

TEST_F(FriendsPage, TheRequestTabsListTheOtherSideOrSayThatThereIsNone) {
  PushRequests("outgoing", {Request("me", "dan"), Json::Object()});
  Press("IncomingTab");
  EXPECT_TRUE(Shows("Empty"));
  // Arrives while the tab is open, so the row must appear and the notice go without another press.
  PushRequests("incoming", {Request("cid", "me")});
  EXPECT_FALSE(Shows("Empty"));
  Press("FirstAction");
  Press("OutgoingTab");
  EXPECT_THAT(Rows(), ElementsAre("dan, Cancel"));
  Press("FirstAction");
  EXPECT_THAT(Values("friends.request.accept"), ElementsAre("cid"));
  EXPECT_THAT(Values("friends.request.cancel"), ElementsAre("dan"));
}

TEST_F(FriendsPage, OnlyGiftsThatWentThroughAreMarked) {
  // When the whole command fails, neither friend may be marked as having got a gift.
  servers.Fail("friends.send_gift", 500);
  Press("SendAllGifts");
  EXPECT_THAT(Rows(), ElementsAre("ann, Send gift, Take gift", "bob, Send gift, Take gift"));

  // The command succeeds but its results differ: ann loses the send button, bob keeps his because
  // of the failCause, and the null is skipped.
  servers.Reply("friends.send_gift", R"({"list": [{"uuid": "ann"}, {"uuid": "bob", "failCause": "limit"}, null]})");
  Press("SendAllGifts");
  EXPECT_EQ(servers.Requests("friends.send_gift").back(), Json::Parse(R"({"friendsUuids": ["ann", "bob"]})"));
  EXPECT_THAT(Rows(), ElementsAre("ann, Take gift", "bob, Send gift, Take gift"));

  // With no gifts remaining, bob's send button goes as well, although his gift was never sent.
  SetGiftsRemaining(0);
  EXPECT_THAT(Rows(), ElementsAre("ann, Take gift", "bob, Take gift"));
  EXPECT_TRUE(Shown<Button>("SendAllGifts")->IsInteractable());
  EXPECT_FALSE(Shown<Button>("TakeAllGifts")->IsInteractable());
}

TEST_F(FriendsPage, TakenGiftsAreSummedByKind) {
  // A gift that could not be taken is not the player's, whatever its result carries.
  servers.Reply("friends.take_gift", R"({"list": [null, {"uuid": "cid"},
      {"uuid": "dan", "failCause": "already_taken", "gift": {"gold": 100, "bonus": {"id": "hint", "count": 7}}},
      {"uuid": "ann", "gift": {"gold": 5, "bonus": {"id": "hint", "count": 1}}},
      {"uuid": "bob", "gift": {"gold": 5, "crystals": 2, "bonus": {"id": "hint", "count": 2}}}]})");
  // Gold is 5 + 5 = 10 and hints are 1 + 2 = 3, from ann and bob. Counting dan's failed result
  // would give 110 and 10, and cid's has no gift to add.
  Press("TakeAllGifts");
  EXPECT_THAT(TextsOf("Gifts"),
              ElementsAre(fmt::format("Gold: +10\nCrystals: +2\n{}: +3\n", Localization::GetBonusEnum("hint"))));
  EXPECT_THAT(Rows(), ElementsAre("ann, Send gift", "bob, Send gift"));
}

TEST_F(FriendsPage, ThePlayerWindowsButtonFollowsTheRelation) {
  PushRequests("incoming", {Request("cid", "me")});
  PushRequests("outgoing", {Request("me", "dan")});
  for (const auto& [uuid, command] : {std::pair("ann", "friends.kick"),
                                      {"cid", "friends.request.accept"},
                                      {"dan", "friends.request.cancel"},
                                      {"eve", "friends.request.send"}}) {
    // The card holds a uuid and no relation, so the window has to find out for itself whether this
    // is a friend, a request or a stranger.
    ComponentOn<FriendsWindowProfile>("PlayerWindow")->ShowWindow(ShortUserInfo{.uuid = uuid});
    // The path matters, as the friend rows on the same page have a FirstAction of their own.
    Press("Actions/FirstAction");
    EXPECT_THAT(Values(command), ElementsAre(uuid));
    EXPECT_FALSE(Shows("PlayerWindow"));
  }
}

TEST_F(FriendsPage, OnlyAFriendsRowOffersBoostersFromTheShop) {
  const auto giftRows = [] { return probe::FindObjects("Friend/GiftBoosters").Count(); };
  EXPECT_EQ(giftRows(), 2);
  // The rows are used again for the players found, who are no friends.
  servers.Reply("friends.search", Json{{"data", Json::Array{Card("eve"), Card("ann")}}});
  Type("abc");
  EXPECT_EQ(Rows().size(), 2u);
  // eve is found first and takes a row that had shown a friend, so the booster button must be
  // switched off there; ann keeps hers, and two become one.
  EXPECT_EQ(giftRows(), 1);
}

}  // namespace
}  // namespace tarvil::social
