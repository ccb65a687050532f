/*
 * Checks the social hub: the strip of group members above it, the sliding between its three pages,
 * and the shortcut menu. The scene is built from source with bare pages, so just the hub and its
 * strip are at work. Group pushes fill the strip, and Strip turns its slots into a short string
 * that tests compare. The hub and menu tests look at a single frame to catch an animation on its
 * way, then step on to see where it ends.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/input/input_system.h"
#include "social/hub/group_clan_friends_main.h"
#include "social/hub/menu_select_social.h"
#include "social/membership/pages_test.h"
#include "social/top_bar/top_panel_group.h"

namespace tarvil::social {
namespace {

using testing::ElementsAre;

class SocialHub : public PagesTest {
 protected:
  SocialHub() {
    LoadSceneSource(R"(
- name: Hub
  use: widgets/screen
  components:
    - TopBar: {topPanelGroup: "@Strip"}
    - GroupClanFriendsMain:
        textLeftButton: "@Left"
        textRightButton: "@Right"
        sceneByNames:
          - {sceneName: group, sceneBase: "@Group", sceneScrollRoot: "@Group"}
          - {sceneName: friends, sceneBase: "@Friends", sceneScrollRoot: "@Friends"}
          - {sceneName: clan, sceneBase: "@Clan", sceneScrollRoot: "@Clan", focusEvent: "@Greeted.Show"}
  children:
    - {name: Strip, use: social/top_bar/group_strip}
    - {name: Left, use: widgets/label}
    - {name: Right, use: widgets/label}
    - {name: Greeted, active: false}
    - {name: Group, rect: {}, components: [PreloadSceneBase]}
    - {name: Friends, active: false, rect: {}, components: [PreloadSceneBase]}
    - {name: Clan, active: false, rect: {}, components: [PreloadSceneBase]}
)");
    Step();
  }

  /// Everyone is a namesake of the player's, who is listed last under a former name.
  void JoinGroup(const char* leader, std::string_view others) {
    // The entry without a user must not take up a slot.
    Json::Array members{Json::Object()};
    for (const char uuid : others)
      members.push_back({{"user", Json{{"uuid", std::string(1, uuid)}, {"nickname", "Hawk"}}}});
    members.push_back({{"user", Json{{"uuid", "me"}, {"nickname", "Chick"}}}});
    const Json leaderCard{{"uuid", leader}, {"nickname", "Hawk"}};
    Push("event.group.info", Json{{"group", Json{{"uuid", "g1"}, {"leader", leaderCard}, {"participants", members}}}});
  }

  /// The player is "@", the leader has a star, and "+" invites.
  static std::string Strip() {
    std::string shown;
    for (const auto& slot : ObjectNamed("Slots")->GetComponentsInChildren<TopPanelGroupItem>()) {
      // The player's own slot carries no uuid, which is where "@" comes from.
      shown += slot->rootButtonAddMember->IsActiveSelf() ? String("+") : slot->UserInfo->uuid.Or("@");
      if (slot->leaderBorder->IsActiveSelf()) shown += "*";
    }
    return shown;
  }
};

TEST_F(SocialHub, TheStripTellsPlayersApartByUuidAndStopsAtItsLastSlot) {
  EXPECT_EQ(Strip(), "@");
  const struct {
    const char* leader;
    const char* others;
    const char* strip;
  } cases[] = {{"me", "ab", "@*ab+"}, {"b", "abc", "@ab*c"}, {"me", "abcde", "@*abcde"}, {"g", "abcdefg", "@abcde"}};
  for (const auto& [leader, others, strip] : cases) {
    JoinGroup(leader, others);
    EXPECT_EQ(Strip(), strip);
  }
}

TEST_F(SocialHub, SlidesRoundItsPagesAndLendsTheStripToTheTitle) {
  JoinGroup("me", "a");
  const auto hub = Shown<GroupClanFriendsMain>("Hub");
  // Group is the first page, so going left wraps round to Clan, the last.
  hub->OnLeftScene();
  Step();
  // In the middle of a slide both pages exist and input is blocked; the focus event of the new
  // page waits until the slide is over.
  EXPECT_TRUE(InputSystem::Get().IsBlocked() && Shows("Group") && !Shows("Greeted"));
  // Clan comes in from the left and settles at 0.
  EXPECT_LT(ObjectNamed("Clan")->GetLocalPosition().x, 0);
  EXPECT_THAT(TextsOf("SceneLabel"), ElementsAre("Clan"));
  EXPECT_THAT(TextsOf("Left"), ElementsAre("Friends"));
  EXPECT_THAT(TextsOf("Right"), ElementsAre("Group"));
  // While the title uses the strip, a and the invite slot are hidden; leaving the hub below brings
  // them back.
  EXPECT_EQ(Strip(), "@*");

  StepFor(1);
  EXPECT_TRUE(!InputSystem::Get().IsBlocked() && !Shows("Group") && Shows("Greeted"));
  EXPECT_EQ(ObjectNamed("Clan")->GetLocalPosition().x, 0);
  // The way round works at the other end too, from the last page to the first.
  hub->OnRightScene();
  StepFor(1);
  EXPECT_TRUE(Shows("Group") && !Shows("Clan"));

  hub->OnExitPreloadScene();
  EXPECT_EQ(Strip(), "@*a+");
}

using ShortcutMenu = PagesTest;

TEST_F(ShortcutMenu, DropsOpenAndFoldsBackTheWayItCame) {
  Open("social/hub/shortcuts");
  const auto menu = ComponentOn<MenuSelectSocial>("Menu");
  const auto alpha = [&] { return menu->GetComponent<CanvasGroup>()->GetAlpha(); };
  const auto height = [&] { return RectTransform::Of(menu->sceneObject)->GetAnchoredPosition().y; };
  // Read before any animation, as the resting height the later checks compare with.
  const float openHeight = height();

  menu->ShowButtonsAnimated();
  Step();
  EXPECT_TRUE(Shows("Menu") && Shows("Outside"));
  EXPECT_LT(alpha(), 0.9f);
  // After one frame the menu is still well above its resting place and partly transparent.
  EXPECT_GT(height(), openHeight + 1);
  StepFor(0.3f);
  EXPECT_NEAR(alpha(), 1, 0.01f);
  EXPECT_NEAR(height(), openHeight, 0.5f);

  menu->HideButtonsAnimated();
  Step(2);
  // The menu has to stay active while it fades, or the folding would never be seen.
  EXPECT_TRUE(Shows("Menu"));
  EXPECT_LT(alpha(), 0.9f);
  StepFor(0.3f);
  EXPECT_FALSE(Shows("Menu") || Shows("Outside"));

  // Opened again after a press closed it at once, it starts from folded, not from where it was left.
  menu->ShowButtonsAnimated();
  StepFor(0.3f);
  // This closes without folding, when the menu is fully opaque. Resuming from there would give an
  // alpha near 1 instead of one below 0.9.
  menu->HideButtons();
  menu->ShowButtonsAnimated();
  Step();
  EXPECT_LT(alpha(), 0.9f);
}

}  // namespace
}  // namespace tarvil::social
