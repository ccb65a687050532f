/*
 * Runs the chat scene against a scripted lobby and checks what the player sees and what is sent. A
 * test usually scripts the histories, calls Preload to load and hide the scene, and then Enter to
 * show it; messages pushed before, between or after these calls take different paths to the
 * screen. Rows are read from the scene by name, newest first, and sending and read marks from the
 * server's record of requests.
 */
#include "engine/assets/scene_loader.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/input/input_system.h"
#include "social/chat/channel_tabs.h"
#include "social/chat/chat_main.h"
#include "social/chat/chat_test.h"
#include "social/chat/chat_window_select_profile.h"
#include "social/chat/private_talks.h"
#include "ui/scenes/scene_manager_cache.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps two scenes, a bare menu and the chat, and moves between them. The menu is loaded with the
// fixture, before any test body runs, so there is a scene to be active while the chat is hidden.
// Preload has to come before Enter and Leave, because it is what sets the chat's handle.
class ChatScreen : public ChatTest {
 protected:
  /// As the dispatcher does it: the scene runs for a moment behind another, and is hidden.
  void Preload() {
    StartChat();
    world.SetActiveScene(menu);
    chat = SceneLoader::Load("Chat", LoadMode::Additive);
    Settle();
    ui::SceneManagerCache::DeactivateScene(chat);
    Settle();
  }
  // The scene is made active and switched on before the screen is told that it was entered. The
  // half second leaves time for the rows to be filled in.
  void Enter() {
    world.SetActiveScene(chat);
    ui::SceneManagerCache::ActivateScene(chat);
    ComponentOn<ChatMain>("ChatScreen")->OnEnterPreloadScene();
    StepFor(0.5f);
  }
  void Leave() {
    world.SetActiveScene(menu);
    ui::SceneManagerCache::DeactivateScene(chat);
    Settle();
  }
  void JoinGroup() { Push("event.group.info", R"({"group": {"uuid": "g1"}})"); }

  /// Newest first.
  static Names Messages() { return TextsOf("Message/Text"); }

  const Handle<Scene> menu = LoadSceneSource("[{name: Menu}]", "Menu");
  Handle<Scene> chat;
};

TEST_F(ChatScreen, KeepsTheNewestMessagesAndForgetsAFillThatIsReplaced) {
  Json::Array history;
  // The ids are shuffled on purpose. Dates grow with the ids, so the rows have to be sorted, and
  // with a maximum of 3 the five messages come down to 5, 4, 3. Message 6 then pushes out 3.
  for (const int id : {2, 5, 1, 4, 3}) history.push_back(InChannel(id, "public"));
  SetHistories({{"public", history}});
  Preload();
  const auto tab = ComponentOn<ChatTabPublic>("PublicChat");
  tab->chatConfiguration->maxMessagesInHistory = 3;
  Enter();
  EXPECT_THAT(Messages(), ElementsAre("5", "4", "3"));
  Receive(InChannel(6, "public"));
  EXPECT_THAT(Messages(), ElementsAre("6", "5", "4"));

  // InitChat begins a fill, and the clean update replaces it before a frame has passed. The half
  // second that follows would let the old fill add its rows if it were still running.
  tab->InitChat();
  tab->OnMessagesUpdate({.isClean = true}, {ChatMessageData{.id = 1, .message = "another region"}});
  StepFor(0.5f);
  EXPECT_THAT(Messages(), ElementsAre("another region"));
  EXPECT_FALSE(Shows("Message/Author")) << "the row had an author before it went to the pool";
}

TEST_F(ChatScreen, ALongNewMessageWrapsAndComesFullyIntoView) {
  Json::Array history;
  for (int id = 1; id <= 20; ++id) history.push_back(InChannel(id, "public"));
  SetHistories({{"public", history}});
  Preload();
  Enter();
  // The tags and the placeholder are there to show that a player's text is displayed as typed,
  // neither formatted nor stripped. The sixty words make it too long for one line.
  std::string text = "<b>{0}</b>";
  for (int i = 0; i < 60; ++i) text += " word";
  Receive(Message(21, Player("ann"), {{"type", "public"}}, text));
  StepFor(1);

  const auto rows = probe::FindObjects("Message");
  const Rect newest = RectTransform::Of(rows[0])->ScreenRect();
  EXPECT_EQ(Messages().front(), text);
  EXPECT_GT(newest.size.y, RectTransform::Of(rows[1])->ScreenRect().size.y);
  // VisibleRect gives the part that is not clipped, so equal heights, to within 1, mean that the
  // whole row is in view.
  EXPECT_NEAR(probe::VisibleRect(rows[0]).size.y, newest.size.y, 1);
}

TEST_F(ChatScreen, MarksReadOnlyWhatThePlayerHasSeen) {
  SetHistories({{"public", {InChannel(8, "public")}}});
  JoinGroup();
  Preload();
  // The preloaded scene has already run with message 8 in its list, yet nothing may count as read
  // while the player has not entered.
  EXPECT_THAT(ReadMarks(), IsEmpty());
  EXPECT_EQ(Chat().GetCountUnreadMessages(), 1);

  Receive(InChannel(3, "group"));
  // This works for one entry: Enter opens the group's tab and clears the flag, as is checked
  // below.
  Chat().OpenGroupAfterFocus = true;
  Enter();
  EXPECT_THAT(Messages(), ElementsAre("3"));
  EXPECT_EQ(Chat().GetCountUnreadMessages("group"), 0);
  EXPECT_FALSE(Chat().OpenGroupAfterFocus);
  Receive(InChannel(5, "group"));
  EXPECT_THAT(Messages(), ElementsAre("5", "3"));
  EXPECT_EQ(Chat().GetCountUnreadMessages("group"), 0) << "the player reads what comes while the tab is open";
  Leave();
  // Reading lowers the local count at once, but the lobby is told on leaving. One mark with the
  // highest id, 5, covers message 3 as well, and public message 8 gets none because its tab was
  // never shown.
  EXPECT_THAT(ReadMarks(), ElementsAre("group - 5"));

  Receive(InChannel(4, "group"));
  // Directs the next Enter straight to the talk with ann. The two messages still unread are public
  // 8 and group 4, although 4 is below the id already marked.
  ChatTabPrivate::privateUuidOpen = "ann";
  Enter();
  EXPECT_TRUE(Shows("OpenTalk"));
  EXPECT_EQ(Chat().GetCountUnreadMessages(), 2) << "the group's tab was up for no frame";
}

TEST_F(ChatScreen, OnlyAMemberReadsAndWritesInTheGroup) {
  SetHistories({{"group", {InChannel(1, "group")}}});
  Preload();
  Enter();
  Press("GroupTab");
  Receive(InChannel(2, "group"));
  // Both messages are withheld, not lost: once the player joins, the one from the history and the
  // one received appear together.
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_TRUE(Shows("NotMember"));
  EXPECT_FALSE(Shown<Button>("Send")->IsInteractable());

  JoinGroup();
  EXPECT_THAT(Messages(), ElementsAre("2", "1"));
  Shown<InputField>("Draft")->SetText("hi");
  Press("Send");
  // The first press empties the field, so the second has nothing to send and only one request is
  // recorded.
  Press("Send");
  EXPECT_THAT(servers.Requests("chat.send"),
              ElementsAre(Json::Parse(R"({"message": "hi", "peer": {"type": "group", "userUuid": null}})")));
}

TEST_F(ChatScreen, ReturnSendsTheDraftAndKeepsItForTheNextMessage) {
  Preload();
  Enter();
  const auto draft = Shown<InputField>("Draft");
  // Focus is given once, before the loop. The second text reaches the field only if Return has
  // left the focus where it was.
  draft->Focus();
  for (const char* text : {"one", "two"}) {
    InputSystem::Get().TypeText(text);
    InputSystem::Get().KeyDown("Return");
    InputSystem::Get().KeyUp("Return");
    Settle();
  }
  EXPECT_EQ(servers.Requests("chat.send").size(), 2u);
  EXPECT_TRUE(draft->IsFocused());
}

TEST_F(ChatScreen, TheFreeMessagesAreCountedAndNamedAndAfterThemSendingShowsItsPrice) {
  // Set before the screen is loaded, so that the price is there when the paid button needs it.
  Services::Get<PreloadServerConstantsService>()->ModelConfig->extraChatMessageCrystals = 4;
  Preload();
  Enter();
  ChangeStat("freeChatMsg", 1);
  EXPECT_THAT(TextsOf("FreeCount"), ElementsAre("(1)"));
  EXPECT_THAT(TextsOf("FreeNote"), ElementsAre("The count on Send: free messages left today"));
  EXPECT_FALSE(Shows("SendPaid"));
  // At zero the paid button takes the place of the free one, and the note that explains the count
  // goes with it.
  ChangeStat("freeChatMsg", 0);
  EXPECT_FALSE(Shows("Send"));
  EXPECT_FALSE(Shows("FreeNote"));
  EXPECT_THAT(TextsOf("SendPaid/Price"), ElementsAre("4"));
}

TEST_F(ChatScreen, AMessageTheLobbyRefusesGoesBackIntoTheField) {
  Preload();
  Enter();
  ChangeStat("freeChatMsg", 5);
  const auto draft = Shown<InputField>("Draft");
  servers.Fail("chat.send", 1, "not_enough_crystals");
  draft->SetText("worth keeping");
  Press("Send");
  EXPECT_EQ(draft->GetText(), "worth keeping");

  // What the player has begun while waiting is not overwritten.
  servers.Hold("chat.send");
  Press("Send");
  EXPECT_EQ(draft->GetText(), "");
  draft->SetText("begun meanwhile");
  // Answers the request that was being held. The field was emptied on sending and has new text by
  // now, so the refused message must not be put back over it.
  servers.Fail("chat.send", 1, "not_enough_crystals");
  Settle();
  EXPECT_EQ(draft->GetText(), "begun meanwhile");
}

TEST_F(ChatScreen, ATalksRowStaysInPlaceAndCutsItsPreviewBetweenCharacters) {
  Preload();
  Enter();
  Press("PrivateTab");
  EXPECT_TRUE(Shows("Empty"));
  Receive(ToMe(1, "ann"));
  Receive(ToMe(2, "bob"));

  // The three texts fit a limit of 30 counted in UTF-16 units. 29 letters and "я" make 30 and stay
  // whole, though they are 31 bytes in UTF-8. With "bc" there are 31, so "c" is cut. The emoji
  // takes two units, and cutting at 30 would split it, so it is dropped entirely.
  const std::string letters(29, 'a');
  int id = 2;
  for (const auto& [text, preview] :
       {std::pair(letters + "я", letters + "я"), std::pair(letters + "bc", letters + "b..."),
        std::pair(letters + "😀", letters + "...")}) {
    Receive(ToMe(++id, "ann", text));
    // Ann's row stays first through every new message, and bob's keeps its "2" below it.
    EXPECT_THAT(TextsOf("Talk/Text"), ElementsAre(preview, "2"));
  }
  EXPECT_FALSE(Shows("Empty"));
}

TEST_F(ChatScreen, AnOpenTalkShowsAndMarksOnlyItsPartnersMessages) {
  // Message 3 was written by the player, and its recipient places it in ann's talk. The first row,
  // which Press opens, is hers.
  SetHistories({{"user", {ToMe(1, "ann"), ToMe(2, "bob"), Message(3, Player("me"), Player("ann"))}}});
  Preload();
  Enter();
  Press("PrivateTab");
  Press("Talk");
  Receive(ToMe(4, "bob"));
  Receive(ToMe(5, "ann"));
  // This reply holds bob's talk alone. It replaces his messages 2 and 4 by 4, so the badge shows
  // 1, and the open talk with ann must not change.
  SetHistories({{"user", {ToMe(4, "bob")}}});
  Chat().RequestPrivateMessagesByUUID("bob");
  Settle();
  EXPECT_THAT(Messages(), ElementsAre("5", "3", "1"));
  EXPECT_THAT(TextsOf("Partner"), ElementsAre("ann"));
  EXPECT_THAT(TextsOf("PrivateUnread/Badge/Count"), ElementsAre("1"));

  Shown<InputField>("Draft")->SetText("for ann");
  Press("AllTalks");
  // Going back to the list marks ann's talk up to her latest message. Bob's row is then the only
  // one still flagged as new.
  EXPECT_EQ(ReadMarks().back(), "user ann 5");
  EXPECT_EQ(probe::FindObjects("NewMessage").Count(), 1);
  // The last row is bob's, and a draft begun for ann must not turn up in his talk.
  probe::FindObjects("Talk").Last()->GetComponent<Button>()->Click();
  EXPECT_EQ(Shown<InputField>("Draft")->GetText(), "");
}

TEST_F(ChatScreen, ATalkWithNoMessageYetNamesItsPartnerByHisRecord) {
  SetHistories({});
  servers.ReplyWith("user.about",
                    [](const Json& params) { return Json{{"uuid", params["uuid"]}, {"nickname", "Cid"}}; });
  Preload();
  ChatTabPrivate::privateUuidOpen = "cid";
  Enter();
  Settle();
  EXPECT_THAT(TextsOf("Partner"), ElementsAre("Cid"));

  // A talk that has messages is named by them, and nobody is asked.
  Receive(ToMe(1, "ann"));
  // Counted after ann's message has arrived, so that any further request must come from showing
  // her talk.
  const size_t asked = servers.Requests("user.about").size();
  ComponentOn<ChatPrivateMessages>("OpenTalk")->ShowPrivateChatByUUID("ann");
  Settle();
  EXPECT_THAT(TextsOf("Partner"), ElementsAre("ann"));
  EXPECT_EQ(servers.Requests("user.about").size(), asked);
}

TEST_F(ChatScreen, TheAuthorsPopUpStaysOnTheScreenBesideALowRow) {
  Preload();
  Enter();
  const auto window = ComponentOn<ChatWindowSelectProfile>("AuthorWindow");
  // The draft field serves as the low row to open beside. The window's first corner has to end up
  // level with it, to within 1.
  window->ShowWindow(ChatMessage{.authorName = "ann"}, Shown<RectTransform>("Draft"));
  StepFor(0.5f);
  EXPECT_THAT(TextsOf("Who/Name"), ElementsAre("ann"));
  EXPECT_NEAR(window->windowRect->ScreenCorners()[0].y, probe::FindObjects("Draft")[0]->GetPosition().y, 1);
}

}  // namespace
}  // namespace tarvil::social
