/*
 * Tests the group service below the pages: how pushes change the player's group, when listeners
 * are told, and which commands go out. The fixture registers the UI service as well, because an
 * invitation opens a modal question whose answer becomes a command. The counter of update notices
 * is set to zero wherever a test needs an exact number. The last two tests work on scene
 * components, the network sender and an emulator that takes the server's place.
 */
#include "social/groups/model/group_service.h"

#include <gmock/gmock.h>

#include "core/services/service_templates.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "social/groups/model/emulate_group_network.h"
#include "ui/service/ui_service.h"

namespace tarvil::social {
namespace {

class Groups : public NetworkTest {
 protected:
  Groups() {
    // Subscribed before connecting, so notices raised by the connection are counted too.
    groups->OnUpdateInfo.Subscribe([this] { ++updates; });
    Connect();
  }

  void JoinGroup() {
    Push("event.group.info", R"({"group": {"uuid": "g1", "leader": {"uuid": "me"},
        "participants": [{"user": {"uuid": "me"}}, {}]}})");
  }

  const Handle<ui::UiService> ui = Services::Add(ServiceTemplates::CreateServiceFromTemplate<ui::UiService>());
  // Members are initialised in the order they are declared: the UI service is registered before
  // this one, and both before the constructor connects.
  const Handle<GroupService> groups = Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<GroupService>());
  int updates = 0;
};

TEST_F(Groups, FollowThePushesAndTellOnlyOfChanges) {
  JoinGroup();
  EXPECT_TRUE(groups->IsMyGroup("g1"));
  // The group names me as its leader, but the player's own uuid is not known until the account
  // push below.
  EXPECT_FALSE(groups->ImLeaderInGroup());
  Push("event.account_info", R"({"yourUUID": "me", "stats": [{"stat": "money", "value": 1}]})");
  EXPECT_TRUE(groups->ImLeaderInGroup());

  updates = 0;
  // Three pushes, one notice: the second repeats a known state, and the stranger is not in the
  // group.
  for (const char* uuid : {"me", "me", "stranger"}) Push("event.online", Json{{"uuid", uuid}, {"online", true}});
  EXPECT_EQ(updates, 1);
  // The leader and the participant are separate cards for the same uuid, so both have to be
  // updated.
  EXPECT_TRUE(groups->MyGroupInfoData->leader->online);
  EXPECT_TRUE(groups->MyGroupInfoData->participants.First()->user->online);

  Push("event.group.info", R"({"group": {"uuid": "leaderless"}})");
  EXPECT_FALSE(groups->ImLeaderInGroup());
  Push("event.group.info", "{}");
  EXPECT_FALSE(groups->IsInGroup());
  // A spoiled "no group" names no group either.
  JoinGroup();
  Push("event.group.info", R"({"group": {}})");
  EXPECT_FALSE(groups->IsInGroup());
  // One for the online state and four for the group pushes after it: leaderless, empty, joined
  // again and spoiled.
  EXPECT_EQ(updates, 5);
}

TEST_F(Groups, OnlyALeadersInvitationIsPutToThePlayer) {
  const auto dialog = ui->GetModalQuestionWindow();
  // Neither push may open the dialog: the first has the player's approval, the second names no
  // group. Listeners are still told of both.
  Push("event.group.invitation.personal", R"({"group": {"uuid": "g1"}, "approvedByUser": true})");
  Push("event.group.invitation.personal", R"({"approvedByLeader": true})");
  EXPECT_FALSE(dialog->IsShow());
  EXPECT_EQ(updates, 2);

  for (const auto& [button, command] : {std::pair(ui::ModalQuestionWindow::kLeft, "group.invites.my.decline"),
                                        std::pair(ui::ModalQuestionWindow::kRight, "group.invites.my.accept")}) {
    servers.Reply(command);
    updates = 0;
    // With no approval flag at all the invitation is still put to the player, and the braces in
    // the name stay as they are.
    Push("event.group.invitation.personal", R"({"group": {"uuid": "g2", "name": "{1} Owls"}})");
    EXPECT_EQ(dialog->textMessage->GetText(), "You are invited to the group {1} Owls. Join it?");
    EXPECT_FALSE(dialog->buttonClose->IsActiveSelf());
    StepFor(1);
    dialog->OnPressButton(button);
    StepFor(1);
    Settle();
    EXPECT_THAT(servers.Requests(command), testing::ElementsAre(Json{{"groupUUID", "g2"}}));
    EXPECT_EQ(updates, 2);
  }
}

TEST_F(Groups, AnInvitationCountsAsSentWhileItWaitsForThePlayer) {
  const auto isSent = [&](const char* uuid) {
    std::optional<bool> answer;
    groups->IsInviteSendToUuid([&](bool sent) { answer = sent; }, uuid);
    Settle();
    // Throws if the callback was never called, so a missing answer is not mistaken for false.
    return answer.value();
  };
  servers.Reply("group.invites.group", R"({"list": [{}, {"user": {"uuid": "invited"}, "approvedByLeader": true},
      {"user": {"uuid": "asking"}, "approvedByUser": true}]})");
  EXPECT_TRUE(isSent("invited"));
  EXPECT_FALSE(isSent("asking") || isSent("stranger"));
  servers.Fail("group.invites.group", 100);
  // The same uuid was true a moment ago; after an error the earlier list does not count.
  EXPECT_FALSE(isSent("invited"));
}

TEST_F(Groups, TheSenderInvitesOnlyTheFirstAndNamesTheMode) {
  const auto sender = Spawn<GroupNetworkServer>();
  servers.Reply("group.invites.group.send");
  servers.Reply("group.find");
  int successes = 0;
  const GroupNetworkServer::Done count = [&](const NetworkReply<NoReply>& reply) { successes += !reply.HasError(); };
  sender->InviteSend(nullptr, count);
  sender->InviteSend({"a", "b"}, count);
  sender->FindGroup(3, GroupMode::invites, {});
  Settle();
  // The null list is reported as a success although it sends nothing. The list of two sends one
  // command, for a.
  EXPECT_EQ(successes, 2);
  EXPECT_THAT(servers.Requests("group.invites.group.send"), testing::ElementsAre(Json{{"userUUID", "a"}}));
  EXPECT_EQ(servers.Requests("group.find").at(0), Json::Parse(R"({"minLevel": 3, "mode": "invites", "name": null})"));
}

TEST_F(Groups, TheEmulatorsGroupReachesAWatcherWithoutAServer) {
  LoadSceneSource(R"(
- name: Page
  components:
    - GroupNetwork
    - EmulateGroupNetwork: {createGroupOnCreate: true, groupNetwork: "@"}
    - EnableIfInGroup: {minMembersInGroup: 3, OnEnableIfInGroup: "@Mates.SetActive"}
  children: [{name: Mates}])");
  // The emulated group takes about a second to arrive, so the watcher must still be off after two
  // frames.
  Step(2);
  EXPECT_FALSE(ObjectNamed("Mates")->IsActiveSelf());
  StepFor(1.1f);
  EXPECT_TRUE(ObjectNamed("Mates")->IsActiveSelf());

  // After this the sender's Kick is handled by the emulator: the group falls below the three
  // members the watcher asks for, and the server sees no command.
  ComponentOn<EmulateGroupNetwork>("Page")->Substitution();
  ComponentOn<GroupNetwork>("Page")->Network->Kick("Heron", {});
  StepFor(1.1f);
  EXPECT_FALSE(ObjectNamed("Mates")->IsActiveSelf());
  EXPECT_TRUE(servers.Requests("group.kick").empty());
}

}  // namespace
}  // namespace tarvil::social
