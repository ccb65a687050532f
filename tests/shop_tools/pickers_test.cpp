/*
 * Tests the window for choosing avatar, flag and nickname, the limiter of the nickname's length,
 * the pictures that follow the player's account, and the comparison of two choices. The window
 * tests open it through Open, act on its parts as a player would, and read the choices it reports
 * from a list of texts. The picture tests push account events from the test server. Pictures load
 * over several frames, so a test either steps until a condition holds or lets everything settle
 * before it claims that nothing changed.
 */
#include <gmock/gmock.h>

#include "core/game_state/update_events_from_server.h"
#include "core/services/service_templates.h"
#include "engine/base/data/files.h"
#include "engine/platform/folders.h"
#include "network_support/network_test.h"
#include "scene_support/scene_source.h"
#include "shop_tools/pickers/input_limiter_min_max_chars.h"
#include "shop_tools/pickers/window_select_avatar_and_flag.h"
#include "shop_tools/shop/model/shop_service.h"
#include "social/pictures/player_images.h"
#include "ui/service/ui_service.h"

namespace tarvil::shop_tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The window in which a player picks an avatar, a flag and a nickname, and the player's own pictures, over the game's
/// real pictures.
class Pickers : public NetworkTest {
 protected:
  using Names = std::vector<std::string>;

  Pickers() {
    UpdateEventsFromServer::Get();
    Services::Add(ServiceTemplates::CreateServiceFromTemplate<ui::UiService>());
    Services::Add(ServiceTemplates::CreateServiceByTypeDontDestroy<ShopService>());
    // Set before connecting, so that requests made during the connection are answered too.
    servers.answersByDefault = true;
    Connect();
    std::filesystem::create_directories(Folders::Persistent());
    // Without the recursive option this copies only the files directly in the folder, and it
    // throws if one of them already exists at the target.
    std::filesystem::copy(ProgramFolder() / "server-content/Android/1", Folders::Persistent());
    // The window is loaded last, when the services, the connection and the pictures are in place.
    LoadSceneSource("- use: shop_tools/pickers/avatar_and_flag_window");
    window = ComponentOn<WindowSelectAvatarAndFlag>("AvatarAndFlagWindow");
    window->OnEndAvatarSelect = [this](const Ref<SelectAvatarFlagData>& choice) {
      // A choice is kept as "avatar flag nickname", for example "female2 flags_96 Hawk".
      saved.push_back(fmt::format("{} {} {}", choice->avatarName.str(), choice->flagName.str(), choice->login.str()));
    };
  }

  void Open(const char* avatar, const char* login, const char* flag) {
    bool filled = false;
    Subscriptions shown;
    // Subscribed before ShowWindow, so that the event is caught even if it is raised during that
    // call.
    shown += window->OnShowWindow.Subscribe([&] { filled = true; });
    window->ShowWindow(avatar, login, flag);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return filled; }));
    Settle();
  }

  /// The flag items of the grid, with the one that holds the frame in brackets.
  Names Flags() const {
    Names names;
    for (const auto& child : window->windowSelectFlag->rootItems->Children()) {
      const auto item = child->GetComponent<FlagItem>();
      // Children that are not flag items, and items already destroyed but still listed, do not
      // count as part of the grid.
      if (!item || child->IsDestroyed()) continue;
      names.push_back(item->frameSelect->IsActiveSelf() ? "[" + item->nameFlag.str() + "]" : item->nameFlag.str());
    }
    return names;
  }

  void OpenFlags() {
    window->OnShowWindowSelectFlags();
    Settle();
    StepFor(0.5f);
  }

  // Gives null when no item has that name, so a test that is not sure of the name has to check the
  // result.
  Handle<FlagItem> FlagNamed(const char* name) const {
    for (const auto& child : window->windowSelectFlag->rootItems->Children()) {
      const auto item = child->GetComponent<FlagItem>();
      if (item && item->nameFlag == name) return item;
    }
    return nullptr;
  }

  Handle<WindowSelectAvatarAndFlag> window;
  Names saved;
};

TEST_F(Pickers, ANewPlayerGetsTheDefaultFlagAndCannotSaveWithoutANickname) {
  window->ShowModeCreateNewUser();
  Open("", "", "");
  EXPECT_EQ(window->scrollerInfinitySelect->currentSelectImageName, "male1") << "the first free avatar";
  EXPECT_FALSE(window->scrollerInfinitySelect->waitIndicator->sceneObject->IsActiveSelf());

  window->OnPressSave();
  // With no nickname the save button raises the question instead of reporting a choice.
  EXPECT_TRUE(window->modalQuestionWindow->IsShow());
  EXPECT_THAT(saved, IsEmpty());
  EXPECT_TRUE(window->sceneObject->IsActiveSelf()) << "the window stays open";

  window->modalQuestionWindow->Hide();
  window->loginInputField->SetText("Hawk");
  window->scrollerInfinitySelect->SetFocus("female2");
  window->OnPressSave();
  // The window was opened with an empty flag and none was picked since, so flags_96 is the
  // default.
  EXPECT_THAT(saved, ElementsAre("female2 flags_96 Hawk"));
  EXPECT_FALSE(window->sceneObject->IsActiveSelf());
}

TEST_F(Pickers, TheFlagGridIsBuiltAfreshAndOnlyItsSaveButtonChangesTheFlag) {
  Open("female3", "Hawk", "flags_96");
  EXPECT_EQ(window->scrollerInfinitySelect->currentSelectImageName, "female3");
  OpenFlags();
  const Names first = Flags();
  // One flag holds the frame and another is needed to change to.
  ASSERT_GT(first.size(), 1u);
  EXPECT_EQ(std::count(first.begin(), first.end(), "[flags_96]"), 1);
  OpenFlags();
  EXPECT_EQ(Flags(), first) << "a second opening leaves no items of the first";

  // Another flag marked, but the window closed without saving it.
  const Handle<FlagItem> other = FlagNamed(first.back().c_str());
  // Flags puts brackets round the framed name. Were the last item the framed one, the search for
  // "[name]" would find nothing and the test would stop here.
  ASSERT_TRUE(other);
  other->OnPressMy();
  window->windowSelectFlag->windowShowHideAnimation->HideWindow();
  window->OnPressSave();
  // Pressing an item only marks it. The window still reports the flag it was opened with.
  EXPECT_THAT(saved, ElementsAre("female3 flags_96 Hawk"));

  window->ShowWindow(SelectAvatarFlagData{.avatarName = "female3", .flagName = "flags_96", .login = "Hawk"});
  Settle();
  OpenFlags();
  FlagNamed(first.back().c_str())->OnPressMy();
  // Two steps are needed: this button hands the marked flag to the outer window, and OnPressSave
  // then reports it.
  window->windowSelectFlag->OnPressSaveFlag();
  window->OnPressSave();
  // The list still holds the choice saved earlier in this test, so only its last entry is
  // compared.
  EXPECT_EQ(saved.back(), fmt::format("female3 {} Hawk", first.back()));
}

TEST_F(Pickers, TheNicknameLengthCountsSixteenBitUnitsAndBothBoundsPass) {
  LoadSceneSource(R"(
- name: NicknameField
  use: widgets/input
  components:
    - InputLimiterMinMaxChars:
        {inputField: "@", rangeChars: {min: 3, max: 5}, onOverflowToMin: "@LimitShort.SetActive",
         onOverflowToMax: "@LimitLong.SetActive", onSuccessSize: "@LimitRight.SetActive"}
- {name: LimitShort, active: false}
- {name: LimitLong, active: false}
- {name: LimitRight, active: false}
)");
  const auto field = ComponentOn<InputField>("NicknameField");
  // Joins the names of all the active markers, so two left on together would read "ShortRight" and
  // match no expected state.
  const auto state = [] {
    std::string shown;
    for (const char* name : {"Short", "Long", "Right"}) {
      shown += ObjectNamed(fmt::format("Limit{}", name))->IsActiveSelf() ? name : "";
    }
    return shown;
  };
  EXPECT_EQ(state(), "Short") << "the text at enabling is judged";
  // The emoji is four bytes in UTF-8 but two sixteen-bit units. Alone it is 2, below the minimum
  // of 3; with the letter it is 3 and passes. The literal is split before "a" because a hex escape
  // would take that letter as one more digit.
  const struct {
    const char* text;
    const char* state;
  } cases[] = {{"ab", "Short"},
               {"abc", "Right"},
               {"abcde", "Right"},
               {"\xF0\x9F\x98\x80"
                "a",
                "Right"},
               {"\xF0\x9F\x98\x80", "Short"}};
  // The cases share one limiter, so each also checks that the marker of the case before was
  // switched off.
  for (const auto& [text, expected] : cases) {
    ComponentOn<InputLimiterMinMaxChars>("NicknameField")->OnChangeInput(text);
    EXPECT_EQ(state(), expected) << text;
  }
  // Six units are one over the maximum. The text goes straight to the limiter, so the field's own
  // limit of 5 cannot shorten it first.
  ComponentOn<InputLimiterMinMaxChars>("NicknameField")->OnChangeInput("abcdef");
  EXPECT_EQ(state(), "Long");
  EXPECT_EQ(field->characterLimit, 5);
}

TEST_F(Pickers, TheOwnPicturesFollowTheAccountAndKeepTheLastOnAnEmptyName) {
  LoadSceneSource(R"(
- name: OwnPictures
  components:
    - UpdateAvatarImage: {imageAvatar: "@OwnPortrait"}
    - UpdateFlag: {eventUpdateFlag: "@OwnFlagName.text"}
  children:
    - {name: OwnPortrait, use: widgets/picture}
    - {name: OwnFlagName, use: widgets/label}
- {name: OtherAvatar, use: social/pictures/avatar}
)");
  const auto portrait = ComponentOn<Image>("OwnPortrait");
  const auto flag = ComponentOn<Text>("OwnFlagName");
  // Sends the player's account as the server would, with avatar and flag as entries in a list of
  // named stats.
  const auto account = [&](const char* avatar, const char* flagName) {
    Push("event.account_info", Json{{"yourUUID", "me"},
                                    {"stats", Json::Array{Json{{"stat", "avatar"}, {"value", avatar}},
                                                          Json{{"stat", "flag"}, {"value", flagName}}}}});
  };
  // Empty until a sprite is set, so it can be polled while the picture is still loading.
  const auto portraitName = [&] { return portrait->GetSprite() ? portrait->GetSprite()->name.str() : ""; };

  account("portrait9", "de");
  EXPECT_TRUE(StepUntil([&] { return portraitName() == "portrait9"; })) << portraitName();
  EXPECT_EQ(flag->GetText(), "de");
  account("", "");
  Settle();
  EXPECT_EQ(portraitName(), "portrait9") << "an empty avatar keeps the one shown";
  // Unlike the avatar, the flag's name is passed on as it is, even when empty.
  EXPECT_EQ(flag->GetText(), "");
  account("stranger", "fr");
  // An avatar name the collection does not have falls back to its first picture; the flag text has
  // no such fallback.
  EXPECT_TRUE(StepUntil([&] { return portraitName() == "male1"; })) << "the collection's first: " << portraitName();
  EXPECT_EQ(flag->GetText(), "fr");

  // Another's picture ends with the last name given, however the loads overlap.
  const auto other = ComponentOn<social::AvatarImage>("OtherAvatar");
  const auto shown = other->image;
  const Ref<Sprite> initial = shown->GetSprite();
  other->SetAvatar("portrait9");
  other->SetAvatar("portrait3");
  other->SetAvatar("");
  // No frame has run since the three calls, so the picture must be untouched.
  EXPECT_EQ(shown->GetSprite(), initial) << "the default until one has loaded";
  Settle();
  // The empty name came last, so neither of the two portraits asked for before it may still
  // appear.
  EXPECT_EQ(shown->GetSprite(), initial) << "an empty name has no picture";
  other->SetAvatar("portrait3");
  other->SetAvatar("portrait9");
  EXPECT_TRUE(StepUntil([&] { return shown->GetSprite() && shown->GetSprite()->name == "portrait9"; }));
  // Half a second more gives a late portrait3 the chance to replace portrait9, which must not
  // happen.
  StepFor(0.5f);
  EXPECT_EQ(shown->GetSprite()->name, "portrait9");
}

// The comparison goes field by field and tells a text that was never set from an empty one, so a
// choice without a flag differs from one whose flag is "".
TEST(AvatarNameFlagNameLoginComparer, AnAbsentTextEqualsOnlyAnAbsentOne) {
  const Ref<SelectAvatarFlagData> full = SelectAvatarFlagData{.avatarName = "male1", .flagName = "de", .login = "Hawk"};
  const Ref<SelectAvatarFlagData> noFlag = SelectAvatarFlagData{.avatarName = "male1", .login = "Hawk"};
  const Ref<SelectAvatarFlagData> emptyFlag =
      SelectAvatarFlagData{.avatarName = "male1", .flagName = "", .login = "Hawk"};
  // The copy is a separate object, so this holds only if the contents are compared.
  EXPECT_TRUE(AvatarNameFlagNameLoginComparer::Equals(full, SelectAvatarFlagData(*full)));
  EXPECT_TRUE(
      AvatarNameFlagNameLoginComparer::Equals(noFlag, SelectAvatarFlagData{.avatarName = "male1", .login = "Hawk"}));
  EXPECT_FALSE(AvatarNameFlagNameLoginComparer::Equals(noFlag, emptyFlag));
  EXPECT_FALSE(AvatarNameFlagNameLoginComparer::Equals(full, noFlag));
  EXPECT_FALSE(AvatarNameFlagNameLoginComparer::Equals(full, nullptr));
  // A missing choice equals only another missing one.
  EXPECT_TRUE(AvatarNameFlagNameLoginComparer::Equals(nullptr, nullptr));
}

}  // namespace
}  // namespace tarvil::shop_tools
