/*
 * Loads rifles and soldiers from the real bundles and checks which parts, camouflages and poses
 * they end up with. The bundles are copied to the device and preloaded before each test on the
 * shared fixture. Helpers then turn the state of the world into short strings such as "svk Lava",
 * so that leftovers, doubles and wrong materials show up as a differing list. Several tests start
 * a second change before the first has finished, or destroy the soldier meanwhile, to pin down
 * which request wins.
 */
#include "content/bundles/load_asset_bundle_utils.h"
#include "content/content_test.h"
#include "content/models/asset_bundle_cam_with_arms.h"
#include "content/models/material_switches.h"
#include "content/models/model_extras.h"
#include "scene_support/scene_source.h"

namespace tarvil::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Models : public ContentTest {
 protected:
  Models() {
    // The bundles have to be on the device before the preload below can find them.
    InstallBundles();
    Await(LoadModelFromAssetBundles::PreloadAssetBundleAsync({"gun", "HumanModels"}));
  }

  Handle<AssetBundleHumanModelDefault> LoadSoldier() {
    return Await(LoadModelFromAssetBundles::LoadAssetHumanModelAsynx("soldier")).As<AssetBundleHumanModelDefault>();
  }

  static std::string LookOf(const Handle<Renderer>& renderer) {
    // The material here is an override; without one the renderer shows what it was built with.
    return renderer->material ? renderer->material->texture->name.str() : "own";
  }

  /// "part camouflage" for each part of the slot that shows.
  static std::vector<std::string> Worn(const AssetBundleHumanModelDefault::Slot& slot) {
    // The set merges the pieces of a part that look alike. A part whose pieces differ in
    // camouflage yields two entries, and so fails a check for one.
    std::set<std::string> worn;
    for (const Ref<SkinByName>& part : slot) {
      for (const Handle<Renderer>& piece : part->render) {
        if (piece->IsActiveAndEnabled()) worn.insert(part->name + " " + LookOf(piece));
      }
    }
    return {worn.begin(), worn.end()};
  }

  /// Every rifle in the world as "rifle camouflage", and then a "magazine" for each of those.
  std::vector<std::string> Rifles() {
    // Destroyed objects stay until the world steps, and would otherwise be counted here.
    Step();
    std::vector<std::string> found;
    for (const auto& rifle : world.FindComponents<AssetBundleGunModel>(Search::IncludeInactive)) {
      found.push_back(rifle->nameModel + " " + LookOf(rifle->renderers.First()));
    }
    for (const auto& renderer : world.FindComponents<Renderer>(Search::IncludeInactive)) {
      // Found by object name anywhere in the world, because a magazine can hang apart from its
      // rifle. One left behind by an earlier rifle adds an entry.
      if (renderer->sceneObject->name == "Magazine") found.emplace_back("magazine");
    }
    return found;
  }
};

TEST_F(Models, ArmsHoldEveryRifleInEveryCamouflage) {
  const auto arms = Await(LoadAssetBundleUtils::LoadCamWithArms());
  const auto catalogue = LoadAssetBundleUtils::GetInfoAssetBundles<InfoGunModelsAssets>("gun");
  for (const auto& entry : catalogue->weakRefToModels) {
    for (const auto& swatch : Await(catalogue->GetImageCollectionByName(entry->nameModel))->skins->images) {
      const auto rifle = Await(arms->SetGun(entry->nameModel, swatch->name));
      // The list covers the whole world, so this also shows that the rifle from the previous round
      // is gone.
      EXPECT_THAT(Rifles(), ElementsAre(entry->nameModel + " " + swatch->sprite->name, "magazine"));
      EXPECT_EQ(rifle->sceneObject->GetParent()->name, "RifleMount");
      EXPECT_EQ(rifle->magazineRender->sceneObject->GetParent()->name, "MagazineMount");
      EXPECT_TRUE(rifle->sceneObject->FindInTree("ShotSpawn") && arms->GetAnimator()->GetController());
    }
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Models, ArmsCopeWithNamesThatTheContentLacks) {
  const auto arms = Await(LoadAssetBundleUtils::LoadCamWithArms());
  // Camouflage names match whatever their case.
  Await(arms->SetGun("svk", "LAVA"));
  EXPECT_THAT(Rifles(), ElementsAre("svk Lava", "magazine"));
  // An unknown camouflage is logged, and the rifle keeps its original look.
  Await(arms->SetGun("svk", "Gold"));
  EXPECT_THAT(Rifles(), ElementsAre("svk original_svk", "magazine"));
  EXPECT_TRUE(log.Contains("Dont find skin by svk_gold.template"));

  EXPECT_THROW(Await(arms->SetGun("musket", "Web")), std::runtime_error);
  // The arms have let go of the old rifle by the time an unknown one fails. A soldier, in
  // contrast, keeps the one in hand.
  EXPECT_THAT(Rifles(), IsEmpty());
}

TEST_F(Models, SoldierEndsWithTheLastRifleAskedFor) {
  const auto soldier = LoadSoldier();
  // Set before any rifle is loaded, so the check below shows that a new rifle takes over the layer
  // of its soldier.
  soldier->sceneObject->SetLayerRecursively(Layer::Preview);
  // Both loads are under way at once. The later request has to win, and the rifle of the earlier
  // one must not stay in the world.
  Await(WhenAll(soldier->SetGun("svk", "Web"), soldier->SetGun("tundra", "Lava")));
  EXPECT_THAT(Rifles(), ElementsAre("tundra Lava", "magazine"));
  const Handle<AssetBundleGunModel> held = soldier->currentGun;
  EXPECT_EQ(held->renderers.First()->sceneObject->layer, Layer::Preview);

  // Asking for the rifle already held changes its camouflage and returns the same object.
  EXPECT_EQ(Await(soldier->SetGun("tundra", "forest")), held);
  EXPECT_EQ(Await(soldier->SetGun("musket", "Web")), held);
  EXPECT_THAT(Rifles(), ElementsAre("tundra forest", "magazine"));
}

TEST_F(Models, SoldierDestroyedDuringALoadLeavesNoRifleBehind) {
  const auto soldier = LoadSoldier();
  soldier->SetGun("svk", "Web");
  soldier->sceneObject->DestroyNow();
  // Gives the abandoned load time to finish, which is when it could still put a rifle into the
  // world.
  StepFor(1);
  EXPECT_THAT(Rifles(), IsEmpty());
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Models, SoldierWearsOnePartOfEachSlot) {
  const auto soldier = LoadSoldier();
  const auto camouflages =
      Await(LoadAssetBundleUtils::LoadImageCollectionByNameTemplateAndBundleAsync("ArmourCamouflages", "HumanModels"))
          ->images;
  for (const auto& armour : soldier->helmetClothingCombination->helmetClothingCombination) {
    for (int skin = 0; skin < camouflages.Count(); ++skin) {
      Await(soldier->SetArmor(armour->serverArmorName, skin));
      const std::string look = " " + camouflages[skin]->name;
      EXPECT_THAT(Worn(soldier->body), ElementsAre(armour->serverArmorName + look));
      EXPECT_THAT(Worn(soldier->head), ElementsAre(armour->serverArmorName + look));
      EXPECT_THAT(Worn(soldier->pants), ElementsAre("pants" + look));
    }
  }
  // Neither an unknown armour nor a camouflage index past the end changes anything, so the soldier
  // still wears the last combination from the loops above.
  Await(soldier->SetArmor("toga", 0));
  Await(soldier->SetArmor("scout", 99));
  EXPECT_THAT(Worn(soldier->body), ElementsAre("bastion snow"));
  EXPECT_THAT(Worn(soldier->assets), IsEmpty());
}

TEST_F(Models, SoldierDropsSwitchesThatAreNoLongerWanted) {
  const auto soldier = LoadSoldier();
  const auto older = soldier->SetBody("ranger", 0);
  const auto newer = soldier->SetBody("warden", 2);
  // A switch overtaken by a newer one for the same slot still completes, but answers false.
  EXPECT_FALSE(Await(older));
  EXPECT_TRUE(Await(newer));
  EXPECT_THAT(Worn(soldier->body), ElementsAre("warden urban"));

  Await(soldier->SetAssets("plate", 1, {}));
  CancellationSource source;
  const auto cancelled = soldier->SetAssets("stim", 1, source.Token());
  // Cancelled before the world steps again, so the addon worn until now has to stay.
  source.Cancel();
  Await(cancelled);
  EXPECT_THAT(Worn(soldier->assets), ElementsAre("plate green"));
  soldier->RemoveAddon();
  EXPECT_THAT(Worn(soldier->assets), IsEmpty());
}

TEST_F(Models, PaddingHangsFromABeltInPlaceOfThePantsHipsWhileWorn) {
  const auto soldier = LoadSoldier();
  const Handle<Renderer> hips = soldier->pants.First()->render.First();
  const auto belt = ObjectNamed("pants_Hips_belted")->GetComponent<Renderer>();
  // First whether the hips of the pants show, then whether the belt does. Exactly one of them
  // should.
  const auto shows = [&] { return std::pair(hips->IsActiveAndEnabled(), belt->IsActiveAndEnabled()); };
  Await(soldier->SetArmor("scout", 1));
  EXPECT_EQ(shows(), std::pair(true, false));

  Await(soldier->SetAssets("padding", 1, {}));
  EXPECT_EQ(shows(), std::pair(false, true));
  ASSERT_TRUE(belt->material);
  EXPECT_EQ(belt->material->replaces, "paint");

  // A new camouflage goes on the hips under the belt, and shows once the padding comes off.
  Await(soldier->SetArmor("ranger", 2));
  Await(soldier->SetAssets("padding", 2, {}));
  EXPECT_EQ(shows(), std::pair(false, true));
  soldier->RemoveAddon();
  EXPECT_EQ(shows(), std::pair(true, false));
  EXPECT_EQ(LookOf(hips), "urban");
  // The belt gives up its camouflage when the padding comes off, so no old one can show the next
  // time.
  EXPECT_FALSE(belt->material);

  Await(soldier->SetAssets("padding", 0, {}));
  // Replacing the padding by another addon brings the hips back just as removing it does.
  Await(soldier->SetAssets("plate", 0, {}));
  EXPECT_EQ(shows(), std::pair(true, false));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Models, SoldierActsNowAndThenAndTakesPoses) {
  const auto soldier = LoadSoldier();
  const Handle<Animator> animator = soldier->GetAnimator();
  // Shortens the wait for the next action to 0.1 seconds, so that half a second of stepping
  // reaches it.
  soldier->GetComponent<AssetBundlePlayActionAnimation>()->currentTime = 0.1f;
  StepFor(0.5f);
  EXPECT_TRUE(animator->IsInState("Action"));

  // The height of the head stands for the pose: lying is below sitting, and sitting is below
  // standing. The half second lets the animation settle before it is measured.
  const auto headHeightIn = [&](HumanAnimationControllerType pose) {
    soldier->SetController(pose);
    StepFor(0.5f);
    return soldier->sceneObject->FindInTree("Head")->GetPosition().y;
  };
  const float sitting = headHeightIn(HumanAnimationControllerType::ManSit);
  EXPECT_LT(headHeightIn(HumanAnimationControllerType::ManLie), sitting);
  EXPECT_GT(headHeightIn(HumanAnimationControllerType::ManStay), sitting);

  animator->SetBool("Death", true);
  // A hit arriving together with death must not keep the soldier out of the "Dead" state.
  animator->SetTrigger("Hit");
  StepFor(2);
  EXPECT_TRUE(animator->IsInState("Dead"));
}

// For part 2 and camouflage 1 the name "body2_1" is tried first and found. Part 3 has no "body3_1"
// and falls back to the shared "body_1". Part 2 with camouflage 0 has neither "body2_0" nor
// "body_0", so the result is empty.
TEST(HumanSkins, PreferTheMaterialOfThePartsOwnNumber) {
  const List<AssetBundlesSkinsBase::Skin> files{AssetBundleWeakRefToObject{.fileWithoutExp = "body_1"},
                                                AssetBundleWeakRefToObject{.fileWithoutExp = "body2_1"}};
  EXPECT_EQ(AssetBundlesSkinsHumanModel::GetWeakRef(2, 1, files, "body"), files[1]);
  EXPECT_EQ(AssetBundlesSkinsHumanModel::GetWeakRef(3, 1, files, "body"), files[0]);
  EXPECT_FALSE(AssetBundlesSkinsHumanModel::GetWeakRef(2, 0, files, "body"));
}

TEST_F(Models, MonolithChangesOnlyItsMaterialAndAnAdditionCoversItWhileShown) {
  LoadSceneSource(R"(
- name: Monolith
  components:
    - MeshRenderer: {shape: Box}
    - AssetBundleHumanModelMonolith: {skinsHumanModel: "@", modelSkinnedMeshRenderers: ["@"]}
    - AssetBundlesSkinsHumanModelMonolite:
        pantsSkin: [bundles/HumanModels/skins/body_0, bundles/HumanModels/skins/body_3]
- name: Cloak
  active: false
  components: [SwitchMaterialToMainMash: {materialSet: {texture: bundles/gun/camouflages/Lava}}]
)");
  const auto soldier = ComponentOn<AssetBundleHumanModelMonolith>("Monolith");
  const auto mesh = ComponentOn<Renderer>("Monolith");
  Await(soldier->SetArmor("any", 1));
  EXPECT_EQ(LookOf(mesh), "snow");
  Await(soldier->SetArmor("any", 2));
  EXPECT_EQ(LookOf(mesh), "sand");

  ComponentOn<SwitchMaterialToMainMash>("Cloak")->OnSet(mesh);
  EXPECT_EQ(LookOf(mesh), "Lava");
  // Hiding the cloak takes its material off again, and the mesh returns to the camouflage it was
  // last given.
  ObjectNamed("Cloak")->Hide();
  EXPECT_EQ(LookOf(mesh), "sand");
}

}  // namespace
}  // namespace tarvil::content
