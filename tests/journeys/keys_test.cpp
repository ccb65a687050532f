#include <gmock/gmock.h>

#include "core/game_state/game_info.h"
#include "engine/base/text/text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/input_system.h"
#include "engine/ui/input/probe.h"
#include "engine/ui/text/text.h"
#include "journeys/battle_journey.h"
#include "network/protocol/clan_api.h"
#include "social/hub/group_clan_main.h"
#include "ui/scenes/preload_scene_dispatcher.h"
#include "ui/windows/modal_question_window.h"
#include "ui/windows/modal_window.h"

namespace tarvil {
namespace {

/// What a command does is the last word of its name: "clan.create", "inventory.rifle.component.buyout",
/// "tournament.register_solo", "game.leave".
bool SpendsCreatesOrLeaves(std::string_view command) {
  const std::string_view verb = command.substr(command.rfind('.') + 1);
  return std::ranges::any_of(std::initializer_list<std::string_view>{"buy", "create", "register", "leave", "kick",
                                                                     "dissolve", "delete", "change_leader"},
                             [&](std::string_view word) { return verb.starts_with(word); });
}

/// The keys that some control on the screen answers to now.
std::vector<std::string> KeysOnScreen() {
  std::set<std::string> keys;
  CanvasSystem::Get().Walk([&](const UiComponent& part, const Inherited&) {
    const auto* area = dynamic_cast<const HitArea*>(&part);
    if (!area || area->key.empty()) return;
    for (const std::string& key : Split(area->key, ',')) keys.insert(Trim(key));
  });
  std::vector<std::string> pressable;
  std::ranges::copy_if(keys, std::back_inserter(pressable),
                       [](const std::string& key) { return static_cast<bool>(InputSystem::KeyTarget(key)); });
  return pressable;
}

/// Presses the keys of every screen, and those of whatever a key opens, and sees which commands reach the server. Any
/// button that a key reaches is covered, whoever added it, and so is a question that a key opens.
class Keys : public BattleJourney {
 protected:
  /// Each key from where `reset` leads, and after each, every key that then presses something new. A second key may
  /// close what the first opened, so every pair starts afresh.
  void PressEveryKeyTwoDeep(std::string_view where, const std::function<void()>& reset) {
    reset();
    for (const std::string& first : KeysOnScreen()) {
      reset();
      std::map<std::string, Handle<SceneObject>> before;
      for (const std::string& key : KeysOnScreen()) before[key] = InputSystem::KeyTarget(key);
      const std::string path = Press(where, first);
      std::vector<std::string> opened;
      std::ranges::copy_if(KeysOnScreen(), std::back_inserter(opened),
                           [&](const std::string& key) { return before[key] != InputSystem::KeyTarget(key); });
      for (const std::string& second : opened) {
        if (second != opened.front()) {
          reset();
          Press(where, first);
        }
        Press(path, second);
      }
    }
  }

  /// Returns what was pressed, for the next press to name.
  std::string Press(std::string_view where, const std::string& key) {
    const Handle<SceneObject> target = InputSystem::KeyTarget(key);
    if (!target) return std::string(where);
    const std::string path = fmt::format("{}, {} on {}", where, key, std::string_view(target->GetPath()));
    const auto arrivedBefore = ArrivedThatSpendCreateOrLeave();
    const auto crystals = StatsTools::GetCurrentCrystals();
    const auto money = StatsTools::GetCurrentMoney();
    player->Key(key);
    player->Sleep(kSettle);
    EXPECT_EQ(ArrivedThatSpendCreateOrLeave(), arrivedBefore) << path;
    EXPECT_EQ(StatsTools::GetCurrentCrystals(), crystals) << path;
    EXPECT_EQ(StatsTools::GetCurrentMoney(), money) << path;
    return path;
  }

  /// The server remembers only the latest requests, but none of these should ever be among them.
  std::multiset<std::string> ArrivedThatSpendCreateOrLeave() {
    std::multiset<std::string> found;
    for (std::string& name : Server().RequestNames()) {
      if (SpendsCreatesOrLeaves(name)) found.insert(std::move(name));
    }
    return found;
  }

  /// That screen in focus, with no window over it.
  void Focus(const std::string& screen) {
    ui::Scenes().SetSceneFocus(screen);
    player->WaitUntil([&] { return ui::PreloadSceneDispatcher::IsSceneInFocus(screen); }, screen + " in focus");
    for (const auto& window : World::Current().FindComponents<ui::ModalWindow>()) window->Hide();
    for (const auto& window : World::Current().FindComponents<ui::ModalQuestionWindow>()) window->Hide();
  }

  static constexpr double kSettle = 0.5;
};

TEST(KeyedCommands, AreToldByTheirLastWord) {
  for (const char* command : {"clan.create", "group.leave", "tournament.register_solo", "tournament.register_group",
                              "inventory.rifle.component.buyout", "shop.buy", "game.leave", "clan.kick"}) {
    EXPECT_TRUE(SpendsCreatesOrLeaves(command)) << command;
  }
  for (const char* command : {"group.find", "reward.accept", "battle.request", "achievement.take", "game.ready"}) {
    EXPECT_FALSE(SpendsCreatesOrLeaves(command)) << command;
  }
}

TEST_F(Keys, NoKeyOnAScreenSpendsCreatesOrLeaves) {
  SignUp();
  for (const ui::SceneItem& item : ui::Scenes().listPreloadScenes->GetListScenes()->sceneItems) {
    const std::string name = item.sceneName.str();
    SCOPED_TRACE(name);
    PressEveryKeyTwoDeep(name, [&] {
      Focus(name);
      player->Sleep(kSettle);
    });
  }
}

TEST_F(Keys, NoKeyLeavesABattle) {
  SignUp();
  Server().Control({{"holdFire", true}});
  EnterBattle("warehouse", BattleType::solo);
  // The starting armour has a battery, so the scan's key is among them.
  EXPECT_THAT(KeysOnScreen(), testing::IsSupersetOf({"Space", "Z", "R", "T", "Tab", "Escape"}));
  // The keys that close what a key opened come round in the second press, so the battle needs no reset.
  PressEveryKeyTwoDeep("battle", [] {});
  // Respawning at once costs a crystal.
  GetKilled();
  PressEveryKeyTwoDeep("the dead screen", [] {});
}

TEST_F(Keys, NoKeyAgreesToDissolveAGroup) {
  SignUp();
  player->Tap("Social");
  player->Tap("Create");
  player->Wait("Dissolve");
  // Only a tap asks the question; whatever key answers it must leave the group standing.
  const auto ask = [&] {
    Focus("SocialHub");
    // A key may have turned to another of the hub's three sides.
    for (int turns = 0; turns < 3 && !player->Sees("Dissolve"); ++turns) {
      player->Tap("Next");
      player->Sleep(kSettle);
    }
    player->Tap("Dissolve");
    player->Sleep(kSettle);
  };
  PressEveryKeyTwoDeep("the question to dissolve", ask);
  ask();
  const Handle<SceneObject> answer = InputSystem::KeyTarget("Return");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->name, "Left");
  EXPECT_THAT(TextOf("Left/Label").str(), testing::StrEq("No"));
}

TEST_F(Keys, LeftAndRightStepThroughTheShopsTabs) {
  SignUp();
  Focus("Shop");
  const auto shownPage = [] {
    for (const char* page : {"PromotionsPage", "GoldPage", "CrystalsPage", "BoostersPage", "AvatarsPage"}) {
      if (probe::FindObjects(page).Any(probe::IsVisible)) return std::string(page);
    }
    return std::string();
  };
  player->WaitUntil([&] { return shownPage() == "PromotionsPage"; }, "the first tab");
  // Until its pictures are in, the shop takes no input.
  player->Wait("GoldTab");
  // The avatars' own strip answers to the keys on its page, so the walk ends before it.
  const struct {
    const char* key;
    const char* page;
  } steps[] = {{"Right", "GoldPage"}, {"Right", "CrystalsPage"},  {"Right", "BoostersPage"}, {"Left", "CrystalsPage"},
               {"Left", "GoldPage"},  {"Left", "PromotionsPage"}, {"Left", "AvatarsPage"}};
  for (const auto& [key, page] : steps) {
    player->Key(key);
    player->WaitUntil([&] { return shownPage() == page; }, fmt::format("{} after {}", page, key));
  }
}

TEST_F(Keys, NoKeyAsksToJoinAClanThatWouldRefuseThePlayer) {
  SignUp();
  const auto open = [&](const char* clan) {
    const auto found = Network().SendAsync(ClientApi::clanApi::find, {.name = clan});
    player->WaitUntil([&] { return found.IsDone(); }, "the search");
    // The hub takes the clan to show as it opens.
    Focus("MainMenu");
    social::GroupClanMain::Request(found.Result().data->list.First()->clan->uuid, {});
    Focus("ClanGroup");
    const auto shows = [&] {
      return probe::FindObjects("OwnName").Any([&](const Handle<SceneObject>& name) {
        return probe::IsVisible(name) && name->GetComponent<Text>()->GetText() == clan;
      });
    };
    player->WaitUntil(shows, clan);
    player->Sleep(kSettle);
  };
  // The one asks for a higher rank than a newcomer's, the other takes no requests at all.
  for (const char* clan : {"Silent Ridge", "Old Guard"}) {
    SCOPED_TRACE(clan);
    open(clan);
    EXPECT_TRUE(player->Sees("JoinNote")) << "the reason shows before any press";
    PressEveryKeyTwoDeep(clan, [&] { open(clan); });
    EXPECT_TRUE(Server().Requests("clan.invite_user_to_clan.send").empty());
  }
  // Where he would be let in, the key asks.
  open("Iron Wolves");
  EXPECT_FALSE(player->Sees("JoinNote"));
  player->Key("Return");
  player->WaitUntil([&] { return !Server().Requests("clan.invite_user_to_clan.send").empty(); }, "the request");
}

}  // namespace
}  // namespace tarvil
