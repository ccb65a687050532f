/*
 * Runs the profile's widgets against scripted server answers and checks what they show and which
 * requests they send. Most tests build a small scene from text, fetch the widget with ComponentOn
 * and drive it through its public methods; two load the Profile scene instead. Answers are set up
 * with Reply, ReplyWith, Hold or Fail, or arrive unasked through Push, and Settle lets them take
 * effect before labels, buttons or requests are read. Several tests turn to another player while
 * an answer about the former one is still held, so the order of Hold, call, Reply and Settle
 * matters.
 */
#include "engine/assets/scene_loader.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "social/friends/model/friends_service.h"
#include "social/membership/pages_test.h"
#include "social/profile/edit_profile.h"
#include "social/profile/profile_actions.h"
#include "social/profile/profile_battle_history.h"
#include "social/profile/profile_invites.h"
#include "social/profile/profile_main.h"
#include "social/profile/profile_statistics.h"
#include "social/profile/profile_stay_history.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The profile's widgets, each in a scene of its own, for the signed-in player "me" whose only friend is "ann".
class ProfileTest : public PagesTest {
 protected:
  // The base constructor has run by now, so the connection stands and "me" is signed in. The
  // service is added before the push so that it is in place when the friend list arrives.
  ProfileTest() {
    Services::Add(FriendsService::Create());
    Push("event.friends.list", R"({"list": [{"uuid": "ann", "nickname": "ann"}]})");
  }

  // Makes "me" the leader of group g1 with one other participant. PagesTest sets groupMaxSize to
  // 3, so two participants leave one place free and the leader still has room to invite. The
  // member's id goes into the JSON unescaped and must be a plain word; the doubled braces are
  // fmt's escapes for single ones.
  void LeadAGroupWith(const char* member) {
    Push("event.group.info", fmt::format(R"({{"group": {{"uuid": "g1", "leader": {{"uuid": "me"}},
        "participants": [{{"user": {{"uuid": "me"}}}}, {{"user": {{"uuid": "{}"}}}}]}}}})",
                                         member)
                                 .c_str());
  }

  /// A row of buttons made from the profile's own template.
  template <class Row>
  Handle<Row> OpenRow(std::string_view component) {
    // A second call within one test replaces the earlier row. Were the old one left standing, two
    // objects would be named Row and the lookup by name below would be ambiguous.
    if (row) row->DestroyNow();
    LoadSceneSource(fmt::format(R"(
- name: Row
  use: widgets/column
  components: [{{{}: {{rootButtons: "@", buttonTemplate: "@Template"}}}}]
  children: [{{name: Template, use: social/profile/action_button}}]
)",
                                component));
    Settle();
    row = ObjectNamed("Row");
    return row->GetComponent<Row>();
  }

  /// The terms of the buttons that the row shows, in order.
  Names Buttons() const {
    // The template is itself a child of the row, so children are counted only while they are
    // active and carry a ProfileSocialButton. The order is that of the children, which is what
    // lets tests compare with ElementsAre.
    Names terms;
    for (const Handle<SceneObject>& child : row->Children()) {
      const auto button = child->GetComponent<ProfileSocialButton>();
      if (button && child->IsActiveSelf()) terms.emplace_back(button->Term);
    }
    return terms;
  }

  // The object made by the last OpenRow. It is null until then, so Buttons may be called only
  // after OpenRow.
  Handle<SceneObject> row;

  // Gathers the "value" field of each recorded request for the command, in the order recorded.
  // Repeats are kept, so a command sent twice by mistake shows up as two entries.
  Names Values(const char* command) const {
    Names values;
    for (const Json& request : servers.Requests(command)) values.push_back(request["value"].AsText());
    return values;
  }

  // Answers user.about by echoing the uuid that was asked for as the nickname too. A request for
  // "bob" gives the nickname "bob", so a label alone tells whose record is on show.
  static Json About(const Json& params) { return {{"uuid", params["uuid"]}, {"nickname", params["uuid"]}}; }
};

// A friend's uuid switches the gift on and is handed to the receiver; a stranger's or an empty one
// switches it off.
TEST_F(ProfileTest, TheGiftGoesOnlyToTheFriendOnShow) {
  LoadSceneSource(R"(
- name: Gift
  components: [{GiftButton: {OnEnableGift: "@Enabled.SetActive", OnPlayerGiftUuid: "@Receiver.text"}}]
- {name: Enabled, active: false}
- {name: Receiver, use: widgets/label}
)");
  const auto gift = ComponentOn<GiftButton>("Gift");
  gift->SetUUID("ann");
  EXPECT_TRUE(Shows("Enabled"));
  EXPECT_EQ(ComponentOn<Text>("Receiver")->GetText(), "ann");

  for (const char* stranger : {"bob", ""}) {
    // Each round returns to ann first, so that there is an enabled gift for the stranger to switch
    // off. Without this the second round would pass on what the first had left behind.
    gift->SetUUID("ann");
    gift->SetUUID(stranger);
    EXPECT_FALSE(Shows("Enabled")) << "a gift for '" << stranger << "' would go to ann";
  }

  // Bob was refused a moment ago. That he is accepted now shows that the friend list is consulted
  // at the call, not remembered from the first one.
  Push("event.friends.list", R"({"list": [{"uuid": "ann"}, {"uuid": "bob"}]})");
  gift->SetUUID("bob");
  EXPECT_TRUE(Shows("Enabled"));
  EXPECT_EQ(ComponentOn<Text>("Receiver")->GetText(), "bob");
}

// Turning to the own profile, or to no player, must clear both the buttons and the uuid they act
// on. Clearing the buttons alone would leave a press handler aimed at the last player.
TEST_F(ProfileTest, TheOwnProfileOrNoneLeavesNoActionOnTheLastPlayer) {
  const auto actions = OpenRow<AnotherProfileActions>("AnotherProfileActions");
  for (const char* own : {"me", ""}) {
    actions->UpdateButtons("ann");
    // Ann is a friend and "me" leads no group here, so removing her as a friend is the one action
    // on offer. The assertion also makes sure that the next call has something to clear.
    ASSERT_THAT(Buttons(), ElementsAre("KickFriend"));
    actions->UpdateButtons(own);
    EXPECT_THAT(Buttons(), IsEmpty()) << "'" << own << "'";
    EXPECT_EQ(actions->userUuid, "");
  }
  // Calls the handler directly, as a press that comes after the buttons are gone would. The loop
  // below passes if no request was sent or if none of them names ann.
  actions->OnPressKickFriend(nullptr);
  Settle();
  for (const Json& kick : servers.Requests("friends.kick")) EXPECT_NE(kick["value"], Json("ann"));
}

// Both calls to UpdateButtons send a request while answers are held, and one scripted answer then
// serves both. It lists bob, so if the request made for ann were still heeded, bob's row would get
// its StopInviteToGroup button twice.
TEST_F(ProfileTest, AnAnswerAboutAGroupInvitationThatComesLateAddsNoSecondButton) {
  LeadAGroupWith("cid");
  const auto actions = OpenRow<AnotherProfileActions>("AnotherProfileActions");
  servers.Hold("group.invites.group");
  actions->UpdateButtons("ann");
  actions->UpdateButtons("bob");
  // Approved by the leader but not yet by the user means that the invitation is still open, so the
  // row offers to withdraw it and not to send another.
  servers.Reply("group.invites.group",
                R"({"list": [{"user": {"uuid": "bob"}, "approvedByLeader": true, "approvedByUser": false}]})");
  Settle();
  EXPECT_THAT(Buttons(), ElementsAre("InviteFriend", "StopInviteToGroup"));
  EXPECT_EQ(servers.Requests("group.invites.group").size(), 2u);
}

// Covers three widgets that must forget the former player as soon as the uuid changes: the card,
// the statistics and the group buttons.
TEST_F(ProfileTest, ATurnToAnotherPlayerDropsTheRecordAndTheRepliesOfTheFirst) {
  LoadSceneSource(R"(
- name: Profile
  components:
    - QueryAboutInfo: {onReply: "@Card.SetSource"}
- name: Card
  components: [{UserAboutBindSourceUI: {m_Delegates: {nickname: "@Nickname.text"}}}]
- {name: Nickname, use: widgets/label}
- name: Stats
  components: [{ProfileStatisticTabUI: {m_Delegates: {kills: "ui/formats/number.FormatLong | @Kills.text"}}}]
- {name: Kills, use: widgets/label}
)");
  // Both commands are held, so the requests for ann are still unanswered when those for bob go
  // out.
  servers.Hold("user.about");
  servers.Hold("user.stats.personal_not_me");
  for (const char* uuid : {"ann", "bob"}) {
    ComponentOn<QueryAboutInfo>("Profile")->Query(uuid);
    ComponentOn<ProfileStatisticTabUI>("Stats")->setPlayerUUID(uuid);
  }
  servers.ReplyWith("user.about", About);
  // The figure depends on the uuid asked for, 7 for ann and 3 for bob, so the label shows whose
  // answer was used. A 7 at the end would mean that ann's late answer had won.
  servers.ReplyWith("user.stats.personal_not_me",
                    [](const Json& params) { return Json{{"kills", params["userUUID"] == Json("ann") ? 7 : 3}}; });
  Settle();
  EXPECT_EQ(ComponentOn<Text>("Nickname")->GetText(), "bob");
  EXPECT_EQ(ComponentOn<Text>("Kills")->GetText(), "3");

  // bob's figures are gone as soon as cid is asked for, even when his reply fails.
  servers.Fail("user.stats.personal_not_me", 500);
  ComponentOn<ProfileStatisticTabUI>("Stats")->setPlayerUUID("cid");
  Settle();
  EXPECT_EQ(ComponentOn<Text>("Kills")->GetText(), "0");

  // A leader's kick button for bob goes when cid is shown, before cid's record has come.
  LeadAGroupWith("bob");
  const auto group = OpenRow<ProfileGroupActionButtons>("ProfileGroupActionButtons");
  // The row needs the player's record before it offers the kick: bob is a participant of the group
  // led by "me". SetPlayerUUID below brings just an id, so the buttons go until a record follows.
  group->SetPlayerInfo(UserAboutReply{.uuid = "bob"});
  ASSERT_THAT(Buttons(), ElementsAre("KickToGroup"));
  group->SetPlayerUUID("cid");
  EXPECT_THAT(Buttons(), IsEmpty());
  // With no record on show the press must send nothing, neither for bob, whose record was dropped,
  // nor for cid, whose record has not come.
  group->OnPressKickToGroup(nullptr);
  Settle();
  EXPECT_THAT(servers.Requests("group.kick"), IsEmpty());
}

// The order of the two queries matters: ann's record switches the group row on, and bob's, which
// has no group, must switch it off again. Asking for bob alone could pass merely because the row
// had not yet been shown.
TEST_F(ProfileTest, TheCardNamesThePlayersGroupOnlyWhileHeIsInOne) {
  SceneLoader::Load("Profile", LoadMode::Additive);
  Settle();
  servers.ReplyWith("user.about", [](const Json& params) {
    Json about = About(params);
    if (params["uuid"] == Json("ann")) about["group"] = Json{{"uuid", "g1"}, {"name", "Owls"}};
    return about;
  });
  const auto query = ComponentOn<QueryAboutInfo>("ProfileMain");
  query->Query("ann");
  Settle();
  EXPECT_TRUE(ObjectNamed("GroupRow")->IsActiveSelf());
  EXPECT_EQ(ComponentOn<Text>("GroupName")->GetText(), "Owls");
  query->Query("bob");
  Settle();
  EXPECT_FALSE(ObjectNamed("GroupRow")->IsActiveSelf());
}

// The two histories are driven through their common type ProfileStayHistoryUI. They differ in the
// command, in the spelling of the uuid key (userUUID or userUuid) and in the field that holds the
// name, so the table gives these for each.
TEST_F(ProfileTest, BothStayHistoriesAskInTheirOwnWordsAndShowOnlyTheLatestPlayer) {
  const struct {
    const char* component;
    const char* command;
    const char* player;
    const char* name;
  } histories[] = {
      {"ProfileGroupHistoryUI", "user.stats.group_history", "userUUID", "groupName"},
      {"ProfileClanHistoryUI", "user.clan_history", "userUuid", "clanName"},
  };
  for (const auto& [component, command, player, name] : histories) {
    SCOPED_TRACE(component);
    LoadSceneSource(fmt::format(R"(
- name: Stays
  components: [{{{}: {{groupHistoryItemTemplate: "@Stay", itemsRoot: "@Rows"}}}}]
  children:
    - {{name: Rows, use: widgets/column}}
    - {{name: Stay, use: social/profile/stay_row}}
)",
                                component));
    const auto stays = ComponentOn<ProfileStayHistoryUI>("Stays");
    // The uuid is read under the key expected of this history, so a request with the other
    // spelling would not produce "ann's". The null at the end of the list must be passed over: two
    // entries, one row.
    servers.ReplyWith(command, [=](const Json& params) {
      const std::string uuid = params[player].AsText();
      return Json{{"list", Json::Array{Json{{name, uuid + "'s"}, {"enterDate", 1}}, nullptr}}};
    });
    stays->setPlayerUUID("ann");
    Settle();
    EXPECT_THAT(TextsOf("Name"), ElementsAre("ann's"));

    // Ann's stays go at once when another is asked for, and a reply about her that comes late stays out.
    servers.Hold(command);
    stays->setPlayerUUID("bob");
    EXPECT_THAT(TextsOf("Name"), IsEmpty());
    // An empty uuid asks for nobody, yet bob's request is still held. The answer released next
    // must find no taker, whatever name it carries.
    stays->setPlayerUUID("");
    servers.ReplyWith(command, [=](const Json&) { return Json{{"list", Json::Array{Json{{name, "ann's"}}}}}; });
    Settle();
    EXPECT_THAT(TextsOf("Name"), IsEmpty());

    servers.Fail(command, 500);
    stays->setPlayerUUID("cid");
    Settle();
    EXPECT_THAT(TextsOf("Name"), IsEmpty());
    // One request each for ann, bob and cid; the empty uuid sent none.
    EXPECT_EQ(servers.Requests(command).size(), 3u);
    // The next round builds objects of the same names, so this scene must be gone before they are
    // looked up.
    ObjectNamed("Stays")->DestroyNow();
  }
}

// The request for ann is held and then given up by the empty uuid, so its answer must add no row.
TEST_F(ProfileTest, TheBattlesOfAPlayerNoLongerAskedForStayOut) {
  LoadSceneSource(R"(
- name: Battles
  components: [{ProfileBattleHistoryUI: {battleHistoryItemTemplate: "@Battle", itemsRoot: "@Rows"}}]
  children:
    - {name: Rows, use: widgets/column}
    - {name: Battle, use: social/profile/battle_row}
)");
  const auto battles = ComponentOn<ProfileBattleHistoryUI>("Battles");
  servers.Hold("user.stats.battles_not_me");
  battles->setPlayerUUID("ann");
  battles->setPlayerUUID("");
  servers.Reply("user.stats.battles_not_me", R"({"list": [{"location": "canyon"}, null]})");
  Settle();
  EXPECT_THAT(TextsOf("Where"), IsEmpty());

  // The scripted answer still stands and now serves bob. Its null entry is skipped and "canyon"
  // appears as "Canyon", which also proves that the rows stayed empty above because of the dropped
  // player and not because of the data.
  battles->setPlayerUUID("bob");
  Settle();
  EXPECT_THAT(TextsOf("Where"), ElementsAre("Canyon")) << "the place is named, not given by its id";
  // The last request is bob's, since ann's came first.
  const Json asked = servers.Requests("user.stats.battles_not_me").back();
  EXPECT_EQ(asked["userUUID"], Json("bob"));
  EXPECT_EQ(asked["size"], Json(ProfileBattleHistoryUI::kPageSize));
}

TEST_F(ProfileTest, TheGroupInvitationsComeBackOnTheOwnProfileAfterAnother) {
  // Of the three, only g1 is approved by the leader and still waits for the user. g2 is approved
  // by both sides and g3 by neither, so the list must show Owls alone.
  servers.Reply("group.invites.my", R"({"list": [
      {"group": {"uuid": "g1", "name": "Owls"}, "approvedByLeader": true, "approvedByUser": false},
      {"group": {"uuid": "g2", "name": "Mine"}, "approvedByLeader": true, "approvedByUser": true},
      {"group": {"uuid": "g3", "name": "Unasked"}, "approvedByLeader": false, "approvedByUser": false}]})");
  LoadSceneSource(R"(
- name: Own
  children:
    - name: Invites
      components:
        - ProfileInvitesGroupScroller:
            {content: "@Rows", scrollerItemTemplate: "@Invitation", onListEmpty: "@None.SetActive"}
      children:
        - {name: None, active: false}
        - {name: Rows, use: widgets/column}
        - name: Invitation
          active: false
          use: social/profile/invitation_row
          components: [{ProfileGroupInvitesScrollerItem: {nameGroup: "@Name"}}]
)");
  const auto list = ComponentOn<ProfileInvitesGroupScroller>("Invites");
  // Bob's record comes first so that the list is hidden when the own record arrives; it must then
  // switch itself on again and fill its rows.
  list->UpdateInvites(UserAboutReply{.uuid = "bob"});
  EXPECT_FALSE(Shows("Invites"));
  list->UpdateInvites(UserAboutReply{.uuid = "me"});
  Settle();
  EXPECT_TRUE(Shows("Invites"));
  EXPECT_THAT(TextsOf("Rows/Invitation/Name"), ElementsAre("Owls"));
  EXPECT_FALSE(Shows("None"));

  // Declining the last one leaves the words that there is none.
  servers.Reply("group.invites.my", R"({"list": []})");
  // The empty answer is scripted before this press, so a list fetched after the decline finds
  // nothing left.
  list->OnPressDeclineButton(
      probe::FindObjects("Rows/Invitation").First()->GetComponent<ProfileGroupInvitesScrollerItem>());
  Settle();
  EXPECT_THAT(TextsOf("Rows/Invitation/Name"), IsEmpty());
  EXPECT_TRUE(Shows("None"));
  EXPECT_EQ(servers.Requests("group.invites.my.decline").at(0), Json::Parse(R"({"groupUUID": "g1"})"));

  // The record alone decides here: it is the own profile again, but with a group in it, so the
  // list hides.
  list->UpdateInvites(UserAboutReply{.uuid = "me", .group = ShortGroupInfo{.uuid = "g9"}});
  EXPECT_FALSE(Shows("Invites")) << "a member of a group is invited nowhere";
}

// These invitations arrive as a pushed table, and the list is filled from it without a scripted
// reply. An entry without a type is an invitation from the clan, while "user_to_clan" marks the
// player's own request to join.
TEST_F(ProfileTest, TheClanInvitationsStandOnlyOnTheOwnProfileOfAPlayerWithoutAClan) {
  LoadSceneSource(R"(
- name: Invites
  components:
    - ProfileInvitesClanScroller:
        {content: "@Rows", scrollerItemTemplate: "@Invitation", onListEmpty: "@None.SetActive"}
  children:
    - {name: None, active: false}
    - {name: Rows, use: widgets/column}
    - name: Invitation
      active: false
      use: social/profile/invitation_row
      components: [{ProfileClanInvitesScrollerItem: {nameClan: "@Name"}}]
)");
  const auto list = ComponentOn<ProfileInvitesClanScroller>("Invites");
  list->SetPlayerUUID("me");
  EXPECT_TRUE(Shows("None"));
  Push("clan_invite_me_crud", R"({"list": [{"clan": {"uuid": "x", "name": "Owls"}},
      {"clan": {"uuid": "y", "name": "Crows"}, "type": "user_to_clan"}]})");
  EXPECT_THAT(TextsOf("Rows/Invitation/Name"), ElementsAre("Owls", "Crows")) << "both directions, in list order";
  EXPECT_FALSE(Shows("None"));
  list->SetPlayerUUID("bob");
  EXPECT_THAT(TextsOf("Rows/Invitation/Name"), IsEmpty());

  // The table is not pushed again, so the rows must be rebuilt from what the client still holds
  // after the visit to bob's profile.
  list->SetPlayerUUID("me");
  const auto rows = probe::FindObjects("Rows/Invitation");
  // Which command goes out depends on the direction of the row. The first is the clan's invitation
  // and is answered with accept true; the last is the player's own request, so declining it
  // cancels that request and sends just the clan's uuid.
  list->OnPressAcceptButton(rows.First()->GetComponent<ProfileClanInvitesScrollerItem>());
  list->OnPressDeclineButton(rows.Last()->GetComponent<ProfileClanInvitesScrollerItem>());
  Settle();
  EXPECT_EQ(servers.Requests("clan.invite_clan_to_user.response").at(0),
            Json::Parse(R"({"clanUuid": "x", "accept": true})"));
  EXPECT_EQ(servers.Requests("clan.invite_user_to_clan.cancel").at(0), Json::Parse(R"({"clanUuid": "y"})"));
  EXPECT_EQ(TextsOf("Rows/Invitation/Name").size(), 2u) << "the rows wait for the clan tables";
}

// The user.about answer names a clan only once the acceptance has reached the scripted server. The
// card can therefore show Owls only if the profile asks for the record again after the press.
TEST_F(ProfileTest, AnAcceptedClanInvitationShowsOnTheCardAndInTheClanHistory) {
  SceneLoader::Load("Profile", LoadMode::Additive);
  bool joined = false;
  servers.ReplyWith("clan.invite_clan_to_user.response", [&](const Json&) {
    joined = true;
    return Json::Object{};
  });
  servers.ReplyWith("user.about", [&](const Json& params) {
    Json about = About(params);
    if (joined) about["clan"] = Json{{"uuid", "x"}, {"name", "Owls"}};
    return about;
  });
  Push("clan_invite_me_crud", R"({"list": [{"clan": {"uuid": "x", "name": "Owls"}}]})");
  ComponentOn<ProfileMain>("ProfileMain")->UpdatePlayerUUID();
  Settle();
  EXPECT_FALSE(ObjectNamed("ClanRow")->IsActiveSelf());
  // The scene may already have asked for the history, so the count is taken now and exactly one
  // more request is expected after the acceptance.
  const size_t historiesAsked = servers.Requests("user.clan_history").size();

  const auto row = probe::FindObjects("ClanInviteRows/ClanInvitation").First();
  ComponentOn<ProfileInvitesClanScroller>("ClanInvites")
      ->OnPressAcceptButton(row->GetComponent<ProfileClanInvitesScrollerItem>());
  Settle();
  EXPECT_TRUE(ObjectNamed("ClanRow")->IsActiveSelf());
  EXPECT_EQ(ComponentOn<Text>("ClanName")->GetText(), "Owls");
  EXPECT_EQ(servers.Requests("user.clan_history").size(), historiesAsked + 1);
}

// Exactly one of the four buttons fits each relation: ann is a friend, bob has sent a request, cid
// is neither, and an empty uuid shows none.
TEST_F(ProfileTest, TheFixedFriendButtonsShowTheOneThatFitsAndHideOnTheOwnProfile) {
  LoadSceneSource(R"(
- name: Friendship
  use: widgets/column
  components:
    - FriendActionButtons:
        {buttonKickFriend: "@Kick", buttonStopInviteFriend: "@Stop", buttonAcceptRequestToFriend: "@Accept",
         buttonInviteFriend: "@Invite"}
  children:
    - {name: Kick, use: widgets/button, text: Kick}
    - {name: Stop, use: widgets/button, text: Stop}
    - {name: Accept, use: widgets/button, text: Accept}
    - {name: Invite, use: widgets/button, text: Invite}
)");
  const auto buttons = ComponentOn<FriendActionButtons>("Friendship");
  const auto shown = [] {
    std::string names;
    for (const char* name : {"Kick", "Stop", "Accept", "Invite"}) names += Shows(name) ? name : "";
    return names;
  };
  Push("event.friends.requests.incoming", R"({"list": [{"author": {"uuid": "bob"}, "target": {"uuid": "me"}}]})");
  for (const auto& [uuid, expected] : {std::pair("ann", "Kick"), {"bob", "Accept"}, {"cid", "Invite"}, {"", ""}}) {
    buttons->UpdateFriendsButtons(uuid);
    EXPECT_EQ(shown(), expected) << "'" << uuid << "'";
  }

  // Setting the buttons up for bob and then for cid must not leave bob's handlers behind. One
  // press must send one request for cid and accept nothing from bob.
  buttons->UpdateFriendsButtons("bob");
  buttons->UpdateFriendsButtons("cid");
  Press("Invite");
  EXPECT_EQ(shown(), "");
  // Press has already let half a second pass and settled, with the buttons still hidden. This step
  // goes past the one-second wait, and since no list has changed for cid, Invite returns.
  StepFor(1);
  EXPECT_THAT(Values("friends.request.send"), ElementsAre("cid")) << "once, though the button was set up twice";
  EXPECT_THAT(Values("friends.request.accept"), IsEmpty());
  EXPECT_EQ(shown(), "Invite") << "rebuilt a second after the reply";

  // On the own profile the whole object is hidden, not just its buttons, so the next call for ann
  // must also bring the object back.
  buttons->UpdateFriendsButtons("me");
  EXPECT_FALSE(Shows("Friendship"));
  buttons->UpdateFriendsButtons("ann");
  EXPECT_EQ(shown(), "Kick");
}

// Choosing a gender resets the portrait to the first of that gender, even when the same gender is
// chosen again: female3 becomes female1. OK hands the choice on unless the nickname is empty.
TEST_F(ProfileTest, TheSimplerEditorRefusesOnlyAnEmptyNicknameAndStartsEachGenderAnew) {
  LoadSceneSource(R"(
- name: Editor
  components: [{WindowEditProfile: {inputField: "@Nickname"}}]
  children:
    - {name: Nickname, use: widgets/input}
    - {name: Portrait3, components: [{TabName: {tabName: female3}}]}
)");
  const auto editor = ComponentOn<WindowEditProfile>("Editor");
  // The scene text has no question window, so the editor is given the one from the UI service
  // before OK can need it.
  editor->modeModalQuestionWindow = ui::Ui().GetModalQuestionWindow();
  Names handedOn;
  editor->OnOk = [&](Handle<WindowEditProfile> window) {
    handedOn.push_back(fmt::format("{} {} '{}'", window->selectGenderName.str(), window->selectAvatarName.str(),
                                   window->inputField->GetText().str()));
  };
  editor->OnSwitchGender(1);
  editor->OnSelectAvatar(ObjectNamed("Portrait3"));
  editor->OnSelectAvatar(ObjectNamed("Nickname"));
  EXPECT_EQ(editor->selectAvatarName, "female3") << "a tab without a name changes nothing";
  editor->OnSwitchGender(1);
  EXPECT_EQ(editor->selectAvatarName, "female1");

  editor->OnPressOk();
  EXPECT_TRUE(editor->modeModalQuestionWindow->IsShow());
  EXPECT_THAT(handedOn, IsEmpty());
  // Hidden here so that the last check can tell whether the second OK opened it again.
  editor->modeModalQuestionWindow->Hide();
  editor->OnSwitchGender(0);
  // Two blanks are not empty, so this nickname passes and is handed on untrimmed.
  editor->inputField->SetText("  ");
  editor->OnPressOk();
  EXPECT_THAT(handedOn, ElementsAre("male male1 '  '"));
  EXPECT_FALSE(editor->modeModalQuestionWindow->IsShow());
}

}  // namespace
}  // namespace tarvil::social
