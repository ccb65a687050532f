/*
 * Takes groups and clans through their whole life between two clients: founding, editing, joining
 * by invitation or by request, leaving and dissolving. The shared steps serve both kinds, because
 * the two pages use the same control names, and they have to run in order: Create ends on the
 * settings tab, where EditAndSave begins, and WrenAsksToJoin must leave a request before
 * AcceptWren looks for one. Screens refresh after each change, so taps are held back until the
 * Back control has stayed visible for a while. Two further tests cover a lookup by uuid and the
 * way back from a member's profile.
 */
#include "core/services/services.h"
#include "engine/base/text/text.h"
#include "engine/ui/input/probe.h"
#include "engine/ui/text/text.h"
#include "journeys/journey.h"
#include "journeys/other_player.h"
#include "social/groups/model/group_service.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

/// Hawk leads, and Wren is a second client.
class ClansAndGroups : public Journey {
 protected:
  void SetUp() override {
    SignUp("Hawk");
    wren.emplace(Server(), "Wren", &player);
  }

  /// Each change of a clan sets off several fetches, and a tap between two of them is lost.
  void Settle() {
    int freeFrames = 0;
    // Counts looks in a row at which Back is visible and starts over at the first one where it is
    // not. Seen ten times and then hidden, the count is 0 again; the eleventh sighting in a row
    // ends the wait.
    const auto isQuiet = [&] { return (freeFrames = drive::Driver::Sees("Back") ? freeFrames + 1 : 0) > kQuietFrames; };
    player->WaitUntil(isQuiet, "the end of the fetches");
  }
  void SettleWren() {
    for (int freeFrames = 0; freeFrames <= kQuietFrames;) {
      wren->Do("sleep 0.01");
      // The same count for the second client, which can only be asked through commands, so a short
      // sleep separates the looks.
      freeFrames = Contains(wren->Do("controls"), "/Back") ? freeFrames + 1 : 0;
    }
  }

  /// Ends on the settings tab, after the resident's request, whose arrival would reset the form.
  void Create() {
    player->Tap("Create");
    player->Wait("Dissolve");
    // Moves the server's time on, so that the resident's request comes now and not in the middle
    // of filling in the form.
    Server().Skip(30);
    Settle();
    player->Tap("RequestsTab");
    player->Wait("Request/First");
    Settle();
    player->Tap("SettingsTab");
  }

  /// On the settings tab: renames it, and has it take members by request only.
  void EditAndSave(std::string_view name) {
    player->Type("NameInput", name);
    // The greeting carries a tag and a placeholder, which have to show unchanged on the other
    // client later.
    player->Type("GreetingInput", "<b>Eyes</b> {0} open");
    player->Tap("EntryButton");
    player->Tap("invites");
    player->Tap("Select");
    player->Tap("Save");
    player->Wait("MembersTable");
    player->WaitForText(name);
  }

  /// From the offer to find or create one, through that row of the rating, to a request that waits.
  void WrenAsksToJoin(std::string_view row) {
    wren->Tap("Find");
    wren->Tap(row);
    wren->Tap("Join");
    wren->Wait("StopInvite");
    EXPECT_FALSE(Contains(wren->Do("texts"), "Requests")) << "only members see them";
  }

  /// The resident is asking too.
  void AcceptWren() {
    Settle();
    player->Tap("RequestsTab");
    Handle<SceneObject> row;
    const auto findRow = [&] {
      const auto isWren = [](const Handle<SceneObject>& label) {
        return label->GetComponent<Text>()->GetText() == "Wren";
      };
      // The label lies two levels below its row, as in Request/Player/Nickname, so the row is its
      // parent's parent.
      if (const auto label = probe::FindObjects("Request/Player/Nickname").Find(isWren))
        row = label->GetParent()->GetParent();
      return static_cast<bool>(row);
    };
    player->WaitUntil(findRow, "Wren's request");
    Settle();
    // The list may have been rebuilt while it settled, which would leave the handle on a row that
    // is gone, so the row is looked up again.
    findRow();
    // All rows share one name, and a path through it could lead to the resident's. The new name
    // gives Wren's row a path of its own.
    row->name = "WrensRequest";
    player->Tap("WrensRequest/First");
  }

  void Dissolve() {
    Settle();
    player->Tap("Dissolve");
    player->Tap("Buttons/Right");
    player->Wait("Create");
  }

  // The count has to exceed this, so it takes 11 looks in a row.
  static constexpr int kQuietFrames = 10;

  std::optional<OtherPlayer> wren;
};

TEST_F(ClansAndGroups, AGroupIsMadeEditedJoinedByInvitationAndLeft) {
  player->Tap("Social");
  Create();
  // A refused name must leave the form open after the message is closed, because EditAndSave goes
  // on from the same tab.
  player->Type("NameInput", "Owls");
  player->Tap("Save");
  player->WaitForText("This name cannot be used");
  player->Tap("Buttons/Center");
  EditAndSave("Night Watch");

  player->Tap("AddMember");
  player->Type("NameOrId", "Wren");
  player->Key("Return");
  player->Tap("FoundUser");
  player->Tap("Choose");
  player->WaitUntil([&] { return !Server().Requests("group.invites.group.send").empty(); }, "the invitation");
  wren->WaitForText("Night Watch");
  wren->Tap("Buttons/Right");
  // The leader and Wren, out of six places.
  player->WaitForText("2/6");

  wren->Tap("Social");
  wren->WaitForText("<b>Eyes</b> {0} open");
  wren->Tap("Leave");
  wren->Tap("Buttons/Right");
  wren->Wait("Create");
  player->Tap("HistoryTab");
  player->WaitForText("left the group");
  Dissolve();
}

TEST_F(ClansAndGroups, AGroupIsJoinedByRequest) {
  player->Tap("Social");
  Create();
  EditAndSave("Night Watch");

  wren->Tap("Social");
  WrenAsksToJoin("group_6");
  // Takes the request back and asks again, so what Hawk accepts is the second request.
  wren->Tap("StopInvite");
  wren->Tap("Join");
  wren->Wait("StopInvite");
  AcceptWren();
  wren->Wait("Leave");

  player->Tap("GroupChat");
  player->WaitUntil([] { return ui::PreloadSceneDispatcher::IsSceneInFocus("Chat"); }, "opening the chat");
  // Back from the chat has to lead to the group's page, where Dissolve finds its button.
  player->Tap("Back");
  Dissolve();
}

TEST_F(Journey, TheGroupBenchLooksAGroupUpOnTheServerByItsUuid) {
  SignUp("Hawk");
  player->Tap("Social");
  player->Tap("Create");
  player->Wait("Dissolve");
  // Read from the service while Hawk is in the group, as the bench has nothing but the uuid to go
  // by.
  const String uuid = Services::Get<social::GroupService>()->MyGroupInfoData->uuid;
  ui::Scenes().SetSceneFocus("GroupBench");
  player->Type("GroupUuid", uuid.str());
  player->Key("Return");
  player->WaitUntil(
      [] {
        // The label may not exist yet on the early polls, so the list is tested before its first
        // element is read.
        return !probe::FindObjects("FoundCount").empty() &&
               probe::FindObjects("FoundCount").First()->GetComponent<Text>()->GetText() == "1/6";
      },
      "the group's member count");
  EXPECT_EQ(Server().Requests("group.get_info").back()["groupUuid"], Json(uuid.str()));
}

TEST_F(Journey, GoingBackFromAMembersProfileFindsTheClanThatTheRatingOpened) {
  SignUp("Hawk");
  player->Tap("Rating");
  player->Tap("NextPage");
  player->Tap("NextPage");
  player->Tap("clan_2");
  // Several pages can hold such a label at once, hidden ones included, so only a visible one
  // counts. An empty string means that none is shown yet.
  const auto shownClan = [] {
    for (const auto& name : probe::FindObjects("OwnName")) {
      if (probe::IsVisible(name)) return name->GetComponent<Text>()->GetText().str();
    }
    return std::string();
  };
  player->WaitUntil([&] { return !shownClan().empty(); }, "the clan's name");
  const std::string clan = shownClan();

  player->Tap("MembersTable/Rows/Viewport/Content/1");
  player->Wait("StatsTab");
  player->Tap("Back");
  player->WaitUntil([&] { return shownClan() == clan; }, "the same clan again");
  // Hawk has no clan, so finding this offer would mean that Back had led to the player's own page
  // and not to the clan from the rating.
  EXPECT_FALSE(drive::Driver::Sees("CreateOrJoin"));
}

TEST_F(ClansAndGroups, AClanIsMadeEditedJoinedByRequestAndLeft) {
  player->Tap("Social");
  player->Tap("Previous");
  // Both pages have a Create control, so the group's page must be gone before the tap, or a group
  // might be founded instead.
  player->WaitUntilGone("GroupPage");
  Create();
  player->WaitUntil([] { return drive::Driver::Sees("Tile/Chosen"); }, "loading the emblems");
  EditAndSave("Night Watch");

  wren->Tap("Social");
  wren->Tap("Previous");
  wren->Wait("Previous");
  WrenAsksToJoin("clan_5");
  AcceptWren();
  wren->Wait("Leave");

  // Away from the other clan's screen, the hub shows the own.
  SettleWren();
  wren->Tap("ClanGroup/Top/Back");
  wren->Tap("Rating/Top/Back");
  wren->Tap("Leave");
  wren->Tap("Buttons/Right");
  wren->Wait("Create");
  Dissolve();
}

}  // namespace
}  // namespace tarvil
