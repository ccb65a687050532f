#include <regex>

#include "core/game_state/game_info.h"
#include "engine/base/text/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/input/probe.h"
#include "engine/ui/text/text.h"
#include "journeys/journey.h"
#include "journeys/other_player.h"
#include "network/protocol/friends_api.h"
#include "social/profile/profile_main.h"
#include "social/profile/profile_model_viewer.h"
#include "social/profile/show_profile_ui.h"

namespace tarvil {
namespace {

using drive::Driver;

/// Hawk plays in the test's own process, and Wren is a second client.
class Profiles : public Journey {
 protected:
  static constexpr auto kTabs =
      std::to_array<const char*>({"StatsTab", "EquipmentTab", "BattlesTab", "GroupsTab", "ClansTab"});

  void SetUp() override {
    SignUp("Hawk");
    wren.emplace(Server(), "Wren", &player);
  }

  String WrensUuid() {
    const auto reply = Network().SendAsync(ClientApi::friendsApi::search, {.value = "Wren"});
    player->WaitUntil([&] { return reply.IsDone(); }, "the lobby's reply");
    return reply.Result().data->data.First()->uuid;
  }

  static void Picture(std::string_view name) {
    if (const char* folder = std::getenv("TARVIL_SHOTS")) Driver::Shot(Path(folder) / fmt::format("{}.png", name));
  }

  /// What the first object of that name reads now, or empty while there is none; unlike `TextOf`, it never waits, and
  /// so fits the conditions that `WaitUntil` polls.
  static std::string CurrentText(std::string_view name) {
    const auto found = probe::FindObjects(name);
    return found.empty() ? std::string() : found.First()->GetComponent<Text>()->GetText().str();
  }

  /// The profile's own soldier, once his load has ended.
  static bool ShowsTheCharacter() {
    for (const auto& viewer : probe::FindObjects("Viewer")) {
      const auto model = viewer->GetComponent<social::ProfileModelViewer>();
      if (model && model->viewerCharacterModel && viewer->GetLocalScale().x == 1) return true;
    }
    return false;
  }

  std::optional<OtherPlayer> wren;
};

TEST_F(Profiles, TwoPlayersViewEachOthersProfilesOnEveryTab) {
  const String uuid = WrensUuid();
  const auto opener = SceneObject::CreatePersistent("Opener")->AddComponent<social::ShowProfileUI>();
  opener->profileScene = SceneReference("Profile");
  opener->SetPlayerUUID(uuid);
  opener->Show();
  player->Wait("InviteFriend");
  player->WaitUntil([] { return CurrentText("Card/Who/Names/Nickname") == "Wren"; }, "Wren's card");
  player->WaitUntil(ShowsTheCharacter, "Wren's soldier");
  EXPECT_FALSE(Driver::Sees("Edit"));
  // A nickname reads as its player wrote it, never in capitals.
  EXPECT_FALSE(probe::FindObjects("Card/Who/Names/Nickname").First()->GetComponent<Text>()->IsUpperCase());
  for (const char* tab : kTabs) {
    player->Tap(tab);
    player->Sleep(0.5);
    Picture(fmt::format("profile_wren_{}", tab));
  }
  // The day Wren joined, as a date.
  player->Tap("StatsTab");
  player->WaitUntil([] { return std::regex_match(CurrentText("Created/Value"), std::regex(R"(\d\d\.\d\d\.\d\d)")); },
                    "Wren's first day");
  // Each piece of Wren's equipment is shown with its picture.
  player->Tap("EquipmentTab");
  for (const char* picture : {"ArmorPicture", "RiflePicture"}) {
    player->WaitUntil(
        [&] {
          const auto found = probe::FindObjects(picture);
          return !found.empty() && found.First()->GetComponent<Image>()->GetSprite();
        },
        picture);
  }
  for (const char* command : {"user.stats.personal_not_me", "user.stats.battles_not_me", "user.stats.group_history"}) {
    ASSERT_FALSE(Server().Requests(command).empty()) << command;
    EXPECT_EQ(Server().Requests(command).back()["userUUID"], Json(uuid.str())) << command;
  }
  EXPECT_EQ(Server().Requests("user.clan_history").back()["userUuid"], Json(uuid.str()));

  // Asked from the profile, Wren becomes a friend, whom boosters can be given to.
  EXPECT_FALSE(Driver::Sees("GiftBoosters"));
  player->Tap("InviteFriend");
  wren->WaitForText("Hawk wants to be your friend.");
  wren->Tap("Buttons/Right");
  player->Wait("KickFriend");
  player->Tap("GiftBoosters");
  player->WaitForText("A gift: the boosters that you buy go to your friend.");
  Picture("profile_gift");
  // Going back from the shop that the profile opened finds Wren's profile as it was left.
  player->Tap("Back");
  player->Wait("KickFriend");
  player->WaitUntil([] { return CurrentText("Card/Who/Names/Nickname") == "Wren"; }, "Wren's card again");
  EXPECT_FALSE(Driver::Sees("Edit"));
  // So does going back from a private talk with him.
  player->Tap("PrivateChat");
  player->Wait("OpenTalk/Compose/Draft");
  player->Tap("Back");
  player->WaitUntil([] { return CurrentText("Card/Who/Names/Nickname") == "Wren"; }, "Wren's card after the talk");
  EXPECT_FALSE(Driver::Sees("Edit"));

  // A row of the rating opens its player's profile, and going back returns to the rating.
  player->Tap("Back");
  WaitForMenu();
  player->Tap("Rating");
  player->Tap("solo_1");
  player->Wait("InviteFriend");
  player->WaitUntil([] { return Contains(CurrentText("Card/Who/Names/Nickname"), "NightOwl"); }, "the leader's card");
  player->Tap("Back");
  player->Wait("solo_1");

  // Wren opens the profile of his new friend from the friends list.
  wren->Tap("Social");
  wren->Tap("Next");
  wren->Type("FindPlayer", "Hawk");
  // The list is drawn anew once the search has answered.
  const auto searched = [&] {
    const auto asked = Server().Requests("friends.search");
    return std::ranges::any_of(asked, [](const Json& request) { return request["value"] == Json("Hawk"); });
  };
  for (int tries = 0; tries < 100 && !searched(); ++tries) wren->Do("sleep 0.2");
  wren->Do("sleep 0.5");
  wren->WaitForText("Send gift");
  wren->Tap("Friend");
  wren->Wait("GiftBoosters");
  wren->Wait("KickFriend");
  wren->WaitForText("Hawk");
  for (const char* tab : kTabs) wren->Tap(tab);
  wren->Wait("ClansPage");
  EXPECT_FALSE(Contains(wren->Do("controls"), "/Edit\""));
}

TEST_F(Profiles, AGroupLeaderInvitesFromTheProfileAndWithdrawsTheInvitation) {
  player->Tap("Social");
  player->Tap("Create");
  player->Wait("Dissolve");
  const auto opener = SceneObject::CreatePersistent("Opener")->AddComponent<social::ShowProfileUI>();
  opener->profileScene = SceneReference("Profile");
  opener->SetPlayerUUID(WrensUuid());
  opener->Show();
  player->Wait("InviteFriend");
  // Each press hides the group's buttons until the reply, and they come back for what is left to do.
  player->Tap("InviteToGroup");
  player->Wait("StopInviteToGroup");
  EXPECT_EQ(Server().Requests("group.invites.group.send").size(), 1u);
  EXPECT_FALSE(Driver::Sees("InviteToGroup"));
  player->Tap("StopInviteToGroup");
  player->Wait("InviteToGroup");
  EXPECT_EQ(Server().Requests("group.invites.group.decline").size(), 1u);
}

TEST_F(Profiles, APlayerEditsNicknameAvatarAndFlagAndSeesThemAfterReopening) {
  player->Tap("PlayerCard");
  player->Wait("Edit");
  EXPECT_FALSE(Driver::Sees("InviteFriend"));
  player->WaitUntil(ShowsTheCharacter, "the own soldier");
  Picture("profile_own");
  player->Tap("Edit");
  player->Wait("SavePlayer");
  player->Tap("Previous");
  player->Tap("ChooseFlag");
  player->Tap("de");
  player->Tap("SaveFlag");
  player->Type("Nickname", "Kestrel");
  Picture("profile_edit");
  player->Tap("SavePlayer");
  player->WaitUntilGone("SavePlayer");
  player->WaitUntil([] { return CurrentText("Card/Who/Names/Nickname") == "Kestrel"; }, "the new nickname on the card");
  player->Tap("Back");
  WaitForMenu();

  player->Tap("PlayerCard");
  player->Wait("Edit");
  player->WaitUntil([] { return CurrentText("Card/Who/Names/Nickname") == "Kestrel"; },
                    "the new nickname after reopening");
  // The menu also sends "user.update", with other fields.
  std::vector<Json> sent;
  for (const Json& update : Server().Requests("user.update")) {
    if (update["nickname"] == Json("Kestrel")) sent.push_back(update);
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["nickname"], Json("Kestrel"));
  EXPECT_EQ(sent[0]["avatar"], Json("female4"));
  EXPECT_EQ(sent[0]["flag"], Json("de"));
  const auto stats = GameInfo::Get().AccountInfo->stats;
  EXPECT_EQ(stats->GetString("avatar"), "female4");
  EXPECT_EQ(stats->GetString("flag"), "de");
  Picture("profile_own_after");

  // The other client sees the change too.
  wren->Tap("Social");
  wren->Tap("Next");
  wren->Type("FindPlayer", "Kestrel");
  wren->WaitForText("Kestrel");
}

}  // namespace
}  // namespace tarvil
