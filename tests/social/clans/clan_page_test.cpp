/*
 * Tests the clan page from joining to settings, with pushed events for what the lobby reports and
 * recorded requests for what the player's presses send. The fixture opens the page for a player
 * without a clan; JoinAs makes him a member and Visit shows a foreign clan. The role given to
 * JoinAs decides which buttons appear, so several tests join again with another role to compare.
 * Others change the state while a request or a window is still under way, or leave handlers of an
 * earlier question in the shared dialog.
 */
#include "engine/ui/controls/input_field.h"
#include "social/clans/clan_main_tab.h"
#include "social/clans/clan_pickers.h"
#include "social/clans/clan_settings.h"
#include "social/membership/members_table.h"
#include "social/membership/pages_test.h"
#include "social/selection/window_toggle_select.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;

class ClanPage : public PagesTest {
 protected:
  ClanPage() { Open("social/clans/clan_page"); }

  // Scripts the members before pushing the clan, because the push makes the page ask for them. The
  // entry with 99 points has no user, and Ann and Bob are level at 5, so both skipping and ties
  // are covered. The role goes through fmt, which is why the JSON's own braces are doubled.
  void JoinAs(const char* role) {
    servers.Reply("clan.get_members", fmt::format(R"({{"list": [
        {{"user": {{"uuid": "me", "nickname": "Hawk"}}, "role": "{}", "totalScore": 1}}, {{"totalScore": 99}},
        {{"user": {{"uuid": "a", "nickname": "Ann", "online": true}}, "totalScore": 5}},
        {{"user": {{"uuid": "b", "nickname": "Bob"}}, "totalScore": 5}}]}})",
                                                  role)
                                          .c_str());
    Push("clan_crud", R"({"create": {"uuid": "c1", "name": "Owls", "announcement": "Hoot", "emblem": "emblem3",
        "minRank": 7, "entryType": "invites", "displayInsigniaName": "cup_topweekclan",
        "insigniaList": [{"insigniaId": "cup_topweekclan"}, {"insigniaId": "medal_topweekclan"}]}})");
  }

  // The clan has room for two, so the default of one member leaves a place free and Visit(2) shows
  // a full clan.
  void Visit(int members = 1) {
    servers.Reply("clan.get_members", R"({"list": [{"user": {"uuid": "z", "nickname": "Zed"}}]})");
    servers.Reply("clan.get_info", Json{{"uuid", "c2"}, {"currentMemberCount", members}, {"maxMemberCount", 2}});
    Shown<ClanMainTab>("Page")->SetForce("c2");
    Settle();
  }
};

TEST_F(ClanPage, RanksTheMembersAndSkipsOneWithoutACard) {
  EXPECT_TRUE(Shows("ClanHeading") && !Shows("GroupHeading") && !Shows("Sheet"));
  JoinAs("private");
  EXPECT_FALSE(Shows("CreateOrJoin"));
  EXPECT_EQ(servers.Requests("clan.get_members").size(), 3u);
  EXPECT_THAT(TextsOf("OnlineCount/Value"), ElementsAre("1"));
  // The entry without a user would lead with 99 points if it were kept. Ann and Bob tie at 5, and
  // the player follows with 1. His row alone has the colour for one's own, which the comparison
  // checks in both directions.
  for (const auto& [row, nickname] : {std::pair("0", "Ann"), {"1", "Bob"}, {"2", "Hawk"}}) {
    const auto label = Shown<Text>(fmt::format("{}/Player/Nickname", row));
    EXPECT_EQ(label->GetText(), nickname);
    EXPECT_EQ(label->GetColor() == kOwnRowColor, label->GetText() == "Hawk");
  }
  EXPECT_TRUE(Shows("2/Highlight") && !Shows("0/Highlight"));

  // The update brings a new name, but the members it needs cannot be fetched. The page then keeps
  // its earlier state as a whole, old name included, and does not show half of the new one.
  servers.Fail("clan.get_members", 100);
  Push("clan_crud", R"({"update": {"name": "Larks"}})");
  EXPECT_EQ(TextsOf("Nickname").size(), 3u);
  EXPECT_THAT(TextsOf("OwnName"), ElementsAre("Owls"));
}

TEST_F(ClanPage, ShowsTheActionThatFitsThePlayer) {
  Visit(2);
  EXPECT_EQ(Actions(), "") << "it is full";
  Visit();
  EXPECT_EQ(Actions(), "Join");
  // The type tells who asked whom. A request by the player can be withdrawn, and an invitation by
  // the clan can be rejected, which is sent as an answer with accept set to false.
  Push("clan_invite_me_crud", R"({"create": {"clan": {"uuid": "c2"}, "type": "user_to_clan"}})");
  EXPECT_EQ(Actions(), "StopInvite");
  Push("clan_invite_me_crud", R"({"create": {"clan": {"uuid": "c2"}, "type": "clan_to_user"}})");
  EXPECT_EQ(Actions(), "RejectInvite");
  Press("RejectInvite");
  EXPECT_THAT(servers.Requests("clan.invite_clan_to_user.response"),
              ElementsAre(Json{{"clanUuid", "c2"}, {"accept", false}}));

  JoinAs("deputy");
  EXPECT_EQ(Actions(), "") << "the player has another clan";
  // Joining did not move the page away from the visited clan, which SetForce had fixed. After
  // Reset it shows the player's own clan again.
  Shown<ClanMainTab>("Page")->Reset();
  JoinAs("deputy");
  EXPECT_EQ(Actions(), "Leave");
  JoinAs("commander");
  EXPECT_EQ(Actions(), "Dissolve");
}

TEST_F(ClanPage, AnUpdateThatWasUnderWayDoesNotBringBackAClanThatWasLeft) {
  JoinAs("private");
  servers.Reply("clan.get_info", R"({"uuid": "c1"})");
  // Keeps the members request open, so the updates that need it are still waiting when the clan is
  // deleted. The Reply further down completes them afterwards, and their late result must not put
  // the clan back on the page.
  servers.Hold("clan.get_members");
  Push("clan_invite_crud", "{}");
  Push("clan_member_crud", R"({"list": []})");
  Push("clan_crud", R"({"delete": {}})");
  servers.Reply("clan.get_members", R"({"list": [{"user": {"uuid": "a"}}]})");
  Settle();
  EXPECT_TRUE(Shows("CreateOrJoin") && !Shows("Sheet"));
}

TEST_F(ClanPage, DecliningToLeaveRunsNothingOfAnEarlierQuestion) {
  JoinAs("private");
  const auto dialog = ui::Ui().GetModalQuestionWindow();
  // The dialog is shared, so handlers of an earlier question may still be set. Leaving has to
  // replace both, or declining would run them.
  dialog->OnPressLeft = dialog->OnPressClose = [] { ADD_FAILURE() << "the earlier question was answered"; };
  // The order matters: the two ways to decline come first and the confirmation last. The check at
  // the start of each pass shows that no earlier button has left the clan, and only the last adds
  // the one request.
  for (const auto button : {dialog->kLeft, dialog->kClose, dialog->kRight}) {
    EXPECT_TRUE(servers.Requests("clan.leave").empty());
    Press("Leave");
    dialog->OnPressButton(button);
    StepFor(1);
  }
  EXPECT_EQ(servers.Requests("clan.leave").size(), 1u);
}

TEST_F(ClanPage, OnlyTheCommanderAnswersRequestsAndCancelsByDeclining) {
  JoinAs("deputy");
  Press("RequestsTab");
  const char* const invites = R"({"list": [{"type": "user_to_clan", "user": {"uuid": "asks"}}, {}]})";
  Push("clan_invite_crud", invites);
  // The empty entry has no user and gets no row. For a deputy the remaining request is shown
  // without buttons.
  EXPECT_TRUE(TextsOf("Nickname").size() == 1 && !Shows("First"));
  EXPECT_THAT(TextsOf("Direction"), ElementsAre("Asks to join")) << "a row without buttons still says who asked";

  JoinAs("commander");
  Push("clan_invite_crud", invites);
  // The list is not updated between the presses, so both buttons act on the same row, the first
  // accepting and the second declining.
  Press("First");
  Press("Second");
  Push("clan_invite_crud", R"({"list": [{"type": "clan_to_user", "user": {"uuid": "invited"}}]})");
  // For an invitation the clan sent itself there is nothing to accept. The one button left
  // withdraws it, using the same command with accept set to false.
  EXPECT_THAT(TextsOf("First/Label"), ElementsAre("CANCEL"));
  EXPECT_THAT(TextsOf("Direction"), ElementsAre("Invited, no answer yet"));
  EXPECT_FALSE(Shows("Second"));
  Press("First");
  const auto answer = [](const char* uuid, bool accept) { return Json{{"userUuid", uuid}, {"accept", accept}}; };
  EXPECT_THAT(servers.Requests("clan.invite_user_to_clan.response"),
              ElementsAre(answer("asks", true), answer("asks", false), answer("invited", false)));
}

TEST_F(ClanPage, SavingSendsEveryFieldAndARefusalKeepsTheInput) {
  JoinAs("deputy");
  Press("SettingsTab");
  const auto selector = Shown<ClanEmblemSelector>("EmblemPicker");
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->scrollerInfinitySelect, Shown<shop_tools::ScrollerInfinitySelect>("EmblemPicker"));
  EXPECT_FALSE(Shown<Button>("Save")->IsInteractable());
  JoinAs("commander");
  EXPECT_TRUE(Shown<Button>("Save")->IsInteractable());

  Press("InsigniaButton");
  Press("medal_topweekclan");
  Press("Select");
  Shown<InputField>("NameInput")->SetText("X");
  servers.Fail("clan.update", 103, "bad_name");
  const auto notice = Shown<ClanSettings>("Settings")->modalQuestionWindow;
  // The notice for a refusal uses the shared dialog too, so both ways of dismissing it must have
  // lost these handlers before it is answered.
  notice->OnPressCenter = notice->OnPressClose = [] { ADD_FAILURE() << "an earlier message was answered"; };
  Press("Save");
  // All fields are sent, not just the changed name and insignia. The clan's "invites" becomes
  // entry type 1, and the description it never had is sent as null.
  EXPECT_EQ(servers.Requests("clan.update").at(0),
            Json::Parse(R"({"name": "X", "emblem": "emblem3", "entryType": 1, "minRank": 7, "description": null,
                            "announcement": "Hoot", "displayInsigniaName": "medal_topweekclan"})"));
  EXPECT_THAT(notice->textMessage->GetText(), testing::HasSubstr("name cannot be used"));
  notice->OnPressButton(notice->kCenter);
  StepFor(1);
  EXPECT_EQ(Shown<InputField>("NameInput")->GetText(), "X");
}

TEST_F(ClanPage, AnEarlyChoiceGoesToWhoeverOpenedTheWindowLast) {
  JoinAs("commander");
  Press("SettingsTab");
  // The insignia and the entry type are chosen in the same window. Opening it for the insignia
  // first shows whether a later choice could still reach that earlier opener.
  Press("InsigniaButton");
  Press("Select");

  // While the window opens it has no items, and then only the first.
  Shown<Button>("EntryButton")->onClick.Invoke();
  // No step is taken between the click and this call, so the window is still opening. A selection
  // made now has to leave the entry type as it was, "By request".
  Shown<WindowToggleSelect>("ToggleWindow")->PressSelect();
  StepFor(1);
  EXPECT_THAT(TextsOf("EntryButton/Chosen"), ElementsAre("By request"));
  Shown<Button>("EntryButton")->onClick.Invoke();
  // Waits just until the item exists and chooses it at once. The choice must reach the entry
  // button, while the insignia keeps the cup selected earlier.
  ASSERT_TRUE(StepUntil([] { return Shows("open"); }));
  Shown<Button>("open")->onClick.Invoke();
  Shown<WindowToggleSelect>("ToggleWindow")->PressSelect();
  EXPECT_THAT(TextsOf("EntryButton/Chosen"), ElementsAre("Open"));
  EXPECT_THAT(TextsOf("InsigniaButton/Chosen"), ElementsAre("Cup: Top clan"));
}

}  // namespace
}  // namespace tarvil::social
