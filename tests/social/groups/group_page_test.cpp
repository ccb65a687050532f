/*
 * Opens the group page and checks what it shows and sends as the player visits, joins, runs and
 * leaves a group. A group reaches the page in two ways: Visit fetches the one in focus, and
 * JoinLedBy pushes the player's own record. The buttons offered depend on both, together with the
 * player's invitations, so tests mix the two and then read the actions. The later tests go through
 * the settings, requests and history tabs, where being the leader decides what can be pressed.
 */
#include "engine/base/text/text.h"
#include "engine/ui/controls/input_field.h"
#include "social/groups/group_main_tab.h"
#include "social/groups/group_widgets.h"
#include "social/membership/pages_test.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;

class GroupPage : public PagesTest {
 protected:
  GroupPage() { Open("social/groups/group_page"); }
  // The group in focus outlives a page, as it does between the screens of a real run.
  ~GroupPage() override { GroupMainTab::groupUid = nullptr; }

  // Doubled braces are fmt's escape for literal ones. The saving test relies on the name, mode and
  // level set here.
  void JoinLedBy(const char* leader) {
    Push("event.group.info", fmt::format(R"({{"group": {{"uuid": "g1", "name": "Owls", "mode": "closed", "minLevel": 4,
        "leader": {{"uuid": "{}"}}, "participants": [{{"user": {{"uuid": "me"}}}}, {{}}]}}}})",
                                         leader)
                                 .c_str());
  }

  void Visit(const char* group = R"({"uuid": "g1"})") {
    // The answer has to be in place before SetForce puts the group in focus and the page asks for
    // it.
    servers.Reply("group.get_info", group);
    Shown<GroupMainTab>("Page")->SetForce("g1");
    Settle();
  }
};

TEST_F(GroupPage, ShowsTheActionThatFitsThePlayer) {
  // Three participants fill the group, as "3/3" shows, so Join is no longer offered.
  const char* const full = R"({"uuid": "g1", "participants": [{}, {}, {}]})";
  Visit();
  EXPECT_EQ(Actions(), "Join");
  Visit(full);
  EXPECT_EQ(Actions(), "");
  EXPECT_THAT(TextsOf("Count/Value"), ElementsAre("3/3"));
  EXPECT_TRUE(Shown<GroupInfoUniProperty>("Summary"));
  // An invitation already waiting can be withdrawn even though the group is full.
  servers.Reply("group.invites.my", R"({"list": [{}, {"group": {"uuid": "g1"}}]})");
  Visit(full);
  EXPECT_EQ(Actions(), "StopInvite");

  JoinLedBy("other");
  EXPECT_EQ(Actions(), "Leave");
  JoinLedBy("me");
  EXPECT_EQ(Actions(), "Dissolve");
  Visit(R"({"uuid": "g2"})");
  EXPECT_EQ(Actions(), "");
}

TEST_F(GroupPage, ALateListOfInvitationsOffersNoJoinToAMember) {
  servers.Hold("group.invites.my");
  Visit();
  // The player joins while the invitations are still on their way. Their arrival must not bring
  // back the action of a visitor.
  JoinLedBy("other");
  servers.Reply("group.invites.my");
  Settle();
  EXPECT_EQ(Actions(), "Leave");
}

TEST_F(GroupPage, AGroupThatCannotBeFetchedLeavesTheOfferToCreateOne) {
  Visit();
  servers.Fail("group.get_info", 102);
  Shown<GroupMainTab>("Page")->UpdateInfo();
  Settle();
  EXPECT_TRUE(Shows("GroupHeading") && !Shows("Sheet"));
  Press("CreateOrJoin/Close");
  EXPECT_TRUE(Shows("Offer"));
}

TEST_F(GroupPage, ARefusedLeaveAsksForTheGroupAgainAndKeepsOnlyWhatTheLobbyHolds) {
  const auto leave = [&](const char* group) {
    // Joining afresh restores the name Owls, so no case depends on what the one before it left.
    JoinLedBy("other");
    servers.Fail("group.leave", 103, "You are not in a group.");
    servers.Reply("group.get_info", group);
    Press("Leave");
    // Leaving is confirmed in a dialog first; the right button agrees, and the refused command
    // then makes the page fetch the group.
    ui::Ui().GetModalQuestionWindow()->OnPressButton(ui::ModalQuestionWindow::kRight);
    StepFor(1);
    Settle();
  };
  // The lobby lists the group without the player: he is in it no longer.
  leave(R"({"uuid": "g1", "participants": [{"user": {"uuid": "other"}}]})");
  EXPECT_FALSE(Groups().IsInGroup());
  EXPECT_TRUE(Shows("CreateOrJoin") && !Shows("Sheet"));
  // Still a member: the lobby's record is shown.
  leave(R"({"uuid": "g1", "name": "Larks", "participants": [{"user": {"uuid": "me"}}]})");
  EXPECT_EQ(Groups().MyGroupInfoData->name, "Larks");
  EXPECT_EQ(Actions(), "Leave");
  // An answer that tells nothing keeps the record.
  leave(R"({"uuid": "g2"})");
  EXPECT_EQ(Groups().MyGroupInfoData->name, "Owls");
  // One fetch for each of the three refusals.
  EXPECT_EQ(servers.Requests("group.get_info").size(), 3u);
}

TEST_F(GroupPage, SavingSendsTheNameOnlyWhenItHasChanged) {
  JoinLedBy("other");
  Press("SettingsTab");
  // The leader is someone else here, so the settings can be looked at but not saved.
  EXPECT_FALSE(Shown<Button>("Save")->IsInteractable());
  JoinLedBy("me");
  Press("Save");
  Press("SettingsTab");
  Shown<InputField>("NameInput")->SetText("OWLS");
  Press("Save");

  const auto sent = servers.Requests("group.update");
  // The name is unchanged and goes out as null, while the mode that arrived as the word closed is
  // sent as a number.
  EXPECT_EQ(sent.at(0),
            Json::Parse(R"({"minLevel": 4, "description": null, "announcement": "", "name": null, "mode": 2})"));
  // "OWLS" differs from "Owls" in case alone, and that counts as a change.
  EXPECT_EQ(sent.at(1)["name"], Json("OWLS"));
}

TEST_F(GroupPage, RequestsGetButtonsByWhoHasApprovedAndAreFetchedAgainAfterAnAnswer) {
  servers.Reply("group.invites.group", R"({"list": [{"user": {"uuid": "asks"}, "approvedByUser": true}, {},
      {"user": {"uuid": "invited"}, "approvedByLeader": true}, {"user": {"uuid": "neither"}},
      {"user": {"uuid": "both"}, "approvedByLeader": true, "approvedByUser": true}]})");
  JoinLedBy("other");
  Press("RequestsTab");
  // A member who does not lead sees the four names without buttons; the empty entry gets no row.
  EXPECT_TRUE(TextsOf("Nickname").size() == 4 && !Shows("First"));

  JoinLedBy("me");
  Press("RequestsTab");
  // ACCEPT belongs to asks and CANCEL to invited. The requests approved by neither side or by both
  // have no first button.
  EXPECT_THAT(TextsOf("First/Label"), testing::UnorderedElementsAre("ACCEPT", "CANCEL"));
  Press("Second");
  EXPECT_THAT(servers.Requests("group.invites.group.decline"), ElementsAre(Json{{"userUUID", "asks"}}));
  // Two openings of the tab and one fetch after the decline.
  EXPECT_EQ(servers.Requests("group.invites.group").size(), 3u);
}

TEST_F(GroupPage, HistoryIsNewestFirstAndObeysNoMarkupInANickname) {
  servers.Reply("group.history", R"({"list": [{"record": "group_created", "refUser": {"nickname": "Hawk"}},
      {"record": "player_kicked"}, {"record": "player_joined", "refUser": {"nickname": "<b>{0}"}}]})");
  JoinLedBy("me");
  Press("HistoryTab");
  // The nickname holds both a tag and a placeholder. Escaped, it is shown as written and neither
  // opens bold text nor takes in an argument.
  const std::string joined = "<color=#FFB224FF>" + Text::EscapeMarkup("<b>{0}") + "</color> joined the group";
  const auto rows = probe::VisibleTexts().Where([](const String& text) { return Contains(text, " group"); });
  EXPECT_THAT(TextsOf("What"), testing::Contains(joined));
  ASSERT_EQ(rows.Count(), 3);
  EXPECT_THAT(rows.First(), testing::HasSubstr("joined"));
  // The server's list begins with the creation, so the page has to reverse it.
  EXPECT_EQ(rows.Last(), "The group was created");
}

}  // namespace
}  // namespace tarvil::social
