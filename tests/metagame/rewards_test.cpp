/*
 * Checks the view that shows a reward by placing a widget for its kind inside itself. A single
 * view is reused for reward after reward, so each check also covers the removal of the previous
 * widget. The view's factory picks the widget, and a colour set on the view is applied to widgets
 * made later.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/platform/folders.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "metagame/rewards/reward_ui.h"
#include "scene_support/scene_source.h"
#include "support/world_test.h"

namespace tarvil::metagame {
namespace {

class RewardViews : public WorldTest {
 protected:
  RewardViews() {
    LoadSceneSource(
        "- {name: Screen, use: widgets/screen, children: [{name: View, use: metagame/rewards/reward_view}]}");
    view = ComponentOn<RewardUIView>("View");
  }

  // Looks the label up anew on each call, because the widget that holds it is replaced with every
  // reward.
  Text& Label() const { return *view->sceneObject->GetComponentInChildren<Text>(); }
  // A widget without an Image gives an empty name. One that has an Image must already have its
  // sprite, as the name is read directly.
  String Picture() const {
    const auto image = view->sceneObject->GetComponentInChildren<Image>();
    return image ? image->GetSprite()->name : "";
  }

  Handle<RewardUIView> view;
};

TEST_F(RewardViews, EachKindGetsItsWidgetInPlaceOfTheLast) {
  // The order makes the view go from gold to crystals and back. Amounts are grouped, so 1500 reads
  // "1 500", while bonuses get a multiplication sign. Types match by exact case: "Gold" falls to
  // the default "Reward" label, as does an empty reward.
  const struct {
    RewardData reward;
    const char* label;
    const char* picture;
  } cases[] = {
      {{.type = "gold", .amount = 1500}, "1 500", "gold_icon"},
      {{.type = "crystals", .amount = 7}, "7", "crystals_icon"},
      {{.type = "gold", .amount = 150}, "150", "gold_icon"},
      {{.type = "all_game_bonuses", .amount = 2}, "×2", "medKit_icon"},
      {{.type = "game_bonus", .amount = 3, .bonusType = "hint"}, "×3", "hint_icon"},
      {{.type = "random_item_tier", .tier = 4}, "Tier 4 item", ""},
      {{.type = "insignia", .name = "order_topWeekSolo"}, "Insignia", "order_topweeksolo"},
      {{.type = "rifle", .name = "kestrel"}, "Rifle", ""},
      {{.type = "Gold", .amount = 5}, "Reward", ""},
      {{}, "Reward", ""},
  };
  for (const auto& [reward, label, picture] : cases) {
    SCOPED_TRACE(label);
    view->SetReward(RewardInfoUtils::ToRewardInfo(reward));
    // One child means that the previous widget is gone by the time SetReward() returns.
    EXPECT_EQ(view->sceneObject->ChildCount(), 1);
    EXPECT_EQ(Label().GetText(), label);
    EXPECT_EQ(Picture(), picture);
  }
}

TEST_F(RewardViews, TheTintReachesLaterWidgetsAndTheFactoryDecidesWhatShows) {
  const Color red{1, 0, 0, 1};
  // The colour is set before there is any widget, so the view has to remember it for those it
  // makes later.
  view->SetForegroundColor(red);
  view->SetReward(RewardInfo{.type = "gold", .amount = 9});
  EXPECT_EQ(Label().GetColor(), red);

  // Takes the factory away and keeps it for later. Without one, SetReward() leaves the old widget,
  // so the label still reads 9.
  const Ref<RewardUIFactory> factory = std::exchange(view->factory, nullptr);
  view->SetReward(RewardInfo{.type = "crystals", .amount = 1});
  EXPECT_EQ(Label().GetText(), "9");

  view->factory = factory;
  // From here even a known kind such as gold gets the default widget, and the remembered colour
  // must reach that one too.
  factory->forceDefault = true;
  view->SetReward(RewardInfo{.type = "gold", .amount = 1});
  EXPECT_EQ(Label().GetText(), "Reward");
  EXPECT_EQ(Label().GetColor(), red);
}

TEST_F(RewardViews, ACamouflageShowsItsOwnSwatch) {
  // The swatches come from the copied server content, which has to be in place before the first
  // reward is set.
  std::filesystem::create_directories(Folders::Persistent());
  std::filesystem::copy(ProgramFolder() / "server-content/Android/1", Folders::Persistent());
  for (const auto& [type, name] :
       {std::pair{"rifle_camo", "forest"}, {"armor_camo", "green"}, {"rifle_camo", "Lava"}}) {
    SCOPED_TRACE(name);
    view->SetReward(RewardInfoUtils::ToRewardInfo(RewardData{.type = type, .name = name}));
    // The swatch is looked up after SetReward(), since each reward brings its own widget.
    const auto swatch = view->sceneObject->FindInTree("Swatch")->GetComponent<Image>();
    // The sprite arrives later and is null until then, so the null check comes before the name is
    // read.
    EXPECT_TRUE(StepUntil([&] { return swatch->GetSprite() && swatch->GetSprite()->name == name; }));
  }
}

}  // namespace
}  // namespace tarvil::metagame
