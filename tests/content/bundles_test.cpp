#include "content/bundles/asset_bundles_manager.h"
#include "content/bundles/item_catalogues.h"
#include "content/bundles/load_asset_bundle_utils.h"
#include "content/cache/resources_service.h"
#include "content/content_test.h"
#include "engine/assets/terms.h"
#include "support/standin_process.h"

namespace tarvil::content {
namespace {

using Bundles = ContentTest;
using Manager = AssetBundlesManager;
using Utils = LoadAssetBundleUtils;
using testing::ElementsAre;

TEST_F(Bundles, ComeFromTheStandInAtStartOrOnDemand) {
  const StandinProcess standin;
  NetworkValues::Get().SetWorkServerDomain(standin.Domain());
  const auto downloads = DownloadAssetsService::Create();
  // Nothing has been downloaded yet, so Common and the modeltest scene are available from the
  // start, and names match in any case.
  EXPECT_TRUE(Manager::IsInAssetBundle("COMMON"));
  EXPECT_TRUE(Manager::IsSceneCanLoad("modeltest"));
  EXPECT_FALSE(Manager::IsSceneCanLoad("warehouse"));
  // One missing bundle does not fail the call: the result lists those that did load, and the other
  // is only logged.
  EXPECT_THAT(Await(Manager::LoadBundle({"Common", "gun"})), ElementsAre("Common"));
  EXPECT_TRUE(log.Contains("Dont load asset bundle - gun"));

  // Called without names, this fetches the set for the start, which brings the warehouse; canyon
  // has to be asked for by name.
  ASSERT_TRUE(Await(downloads->LoadAssetsAsync()));
  EXPECT_TRUE(Manager::IsSceneCanLoad("Warehouse"));
  EXPECT_FALSE(Manager::IsSceneCanLoad("canyon"));

  ASSERT_TRUE(Await(downloads->LoadAssetsAsync({"canyon"})));
  EXPECT_THAT(Await(Manager::LoadBundle({"canyon", "gun"})), ElementsAre("canyon", "gun"));
}

TEST_F(Bundles, OpenNothingOutsideTheirFoldersNorPastADamagedCopy) {
  InstallBundles();
  // The copy is a sound bundle, so only its path can be the reason for refusing it.
  ReplaceFile(OnDevice("inner/gun"), ReadFile(OnDevice("gun")).value());
  // A damaged file on the device makes the load of Common fail, although the name is otherwise
  // known.
  ReplaceFile(OnDevice("common"), "not a bundle");
  for (const char* name : {"inner/gun", "./gun", "../android/scenesinfo", "", "Common"}) {
    EXPECT_FALSE(Await(Manager::LoadAssetBundleFromName(name))) << name;
  }
  EXPECT_FALSE(Manager::IsInAssetBundle("./gun"));
  EXPECT_TRUE(Manager::GetLoadedBundles().empty());
}

TEST_F(Bundles, AreOpenedOnceAndReadOneObjectAtATime) {
  InstallBundles();
  // The folder in the object's path is ignored, and "Gun" and "gun" mean the same bundle, so three
  // requests leave one bundle loaded.
  const auto first = Manager::LoadObjectFromAssetBundle("Gun", "Some/Folder/svk.template");
  const auto second = Manager::LoadObjectFromAssetBundle("gun", "kestrel.template");
  const auto missing = Manager::LoadObjectFromAssetBundle("gun", "musket.template");
  const Handle<SceneObject> rifle = Await(first);
  // The second read is still under way when the first has finished, which shows that they take
  // turns.
  EXPECT_TRUE(rifle && second.IsRunning());
  EXPECT_TRUE(Await(second));
  EXPECT_FALSE(Await(missing));
  EXPECT_EQ(Manager::GetLoadedBundles().Count(), 1);
}

TEST_F(Bundles, GiveLiveCollectionsAfterAForcedReplace) {
  InstallBundles();
  EXPECT_FALSE(LoadModelFromAssetBundles::GetAssetInfosCollection());
  const auto before = Await(Utils::LoadGunsImageCollectionAsync());
  Await(LoadModelFromAssetBundles::PreloadAssetBundleAsync({"gun"}, true));
  // The forced replace empties handles taken before it, so a collection has to be fetched again
  // afterwards.
  EXPECT_FALSE(before);
  EXPECT_EQ(Await(Utils::LoadGunsImageCollectionAsync())->GetImage("tundra")->name, "tundra");
}

TEST_F(Bundles, GiveNothingWhenMissingAndWorkOnceThere) {
  EXPECT_FALSE(Await(Utils::LoadArmorImageCollectionAsync()));
  EXPECT_FALSE(Await(Utils::LoadCamWithArms()));
  EXPECT_TRUE(log.Contains("Dont load json info - HumanModels"));

  InstallBundles();
  // The earlier failure was not remembered: the same call succeeds once the files are there.
  EXPECT_TRUE(Await(Utils::LoadArmorImageCollectionAsync()));
  EXPECT_FALSE(Await(Utils::LoadSkinStaffImageCollectionAsync("Stamps")));
  EXPECT_TRUE(log.Contains("Dont find load model - Stamps"));
  // The flag decides whether the collection's object is placed in a scene.
  EXPECT_FALSE(Await(Utils::LoadShopImageCollectionAsync(false))->sceneObject->GetScene());
  EXPECT_TRUE(Await(Utils::LoadShopImageCollectionAsync(true))->sceneObject->GetScene());
}

TEST_F(Bundles, ListEachLocationWithItsSceneAndPreview) {
  // No bundles are installed here, so the table has to be available without them.
  const auto table = Await(Utils::LoadScenesInfoAsync());
  EXPECT_EQ(table->sceneByLocation.Count(), 3);
  for (const auto& location : table->sceneByLocation) {
    EXPECT_EQ(location->SceneName(), location->locationInServer);
    EXPECT_TRUE(location->imagesPreviewScenes->GetImageIndex(0));
  }
  // A second request is finished as soon as it is made, with no new wait.
  EXPECT_TRUE(Utils::LoadScenesInfoAsync().IsDone());
}

TEST_F(Bundles, HaveCamouflageSetsWithTranslatedNames) {
  InstallBundles();
  // GetInfoAssetBundles is not awaited, so both bundles are loaded beforehand.
  Await(LoadModelFromAssetBundles::PreloadAssetBundleAsync({"gun", "HumanModels"}));
  const auto rifles = Utils::GetInfoAssetBundles<CamouflageInfoAssetbundle>("Gun");
  const auto armours = Utils::GetInfoAssetBundles<CamouflageInfoAssetbundle>("HumanModels");
  const auto svk = Await(rifles->GetImageCollectionByName("SVK"));
  const auto scout = Await(armours->GetImageCollectionByName("scout"));
  EXPECT_EQ(svk->skins->GetImage("original")->name, "original_svk");
  EXPECT_EQ(scout->skins->GetImageIndex("green"), 1);
  for (const auto& set : {svk, scout}) {
    // Every picture in both sets needs a translation, so a new skin without its term fails here.
    for (const auto& image : set->skins->images)
      EXPECT_FALSE(Terms::Find(set->GetLocalizedTerm("", image->name)).empty());
  }

  // An unknown rifle gets a fallback set with a plain "original" picture instead of null.
  EXPECT_EQ(Await(rifles->GetImageCollectionByName("musket"))->skins->GetImage("original")->name, "original");
  EXPECT_EQ(log.Count("Dont find images collection by staff camouflage"), 2);
  // The pattern takes the staff name as {0} and the picture name as {1}; without a pattern the
  // text says that no translation exists.
  EXPECT_EQ(StaffInfoConfig{.localizedPattern = "{0}/{1}"}.GetLocalizedTerm("svk", "Web"), "svk/Web");
  EXPECT_EQ(StaffInfoConfig{}.GetLocalizedTerm("svk", "Web"), "No Localization - svk_Web");
}

TEST_F(Bundles, ShareOneLoadForEachSprite) {
  InstallBundles();
  ResourcesService& resources = ResourcesService::Get();
  const auto flag = resources.GetFlagSpriteAsync("DE");
  // Asking again for the same flag returns the same task, not a second load.
  EXPECT_EQ(resources.GetFlagSpriteAsync("DE"), flag);
  EXPECT_EQ(Await(flag)->name, "de");
  EXPECT_EQ(resources.GetFlagSpriteAsync("atlantis").Result()->name, "flags_96");
  EXPECT_EQ(Await(resources.GetClanEmblemSpriteAsync("none"))->name, "emblem1");
  EXPECT_EQ(Await(resources.GetAvatarSpriteAsync("portrait9"))->name, "portrait9");
  for (const char* unknown : {"Portrait9", "stranger", ""})
    EXPECT_FALSE(Await(resources.GetAvatarSpriteAsync(unknown)));
  EXPECT_EQ(Await(resources.GetRankSpriteByIndexAsync(39))->name, "rank_39");
  // 39 is the last rank with a picture, and an index past either end gives nothing.
  EXPECT_FALSE(Await(resources.GetRankSpriteByIndexAsync(40)) || Await(resources.GetRankSpriteByIndexAsync(-1)));
}

}  // namespace
}  // namespace tarvil::content
