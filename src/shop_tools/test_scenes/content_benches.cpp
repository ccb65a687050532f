/*
 * Small components for trying out content loading by hand: model bundles, picture collections and
 * scenes. The bundle and picture tests await the content loaders and write counts to the log. The
 * scene tests take different routes: through the scene dispatcher, straight through SceneLoader,
 * or through the interstitial loading scene, whose static fields carry the request.
 */
#include "shop_tools/test_scenes/content_benches.h"

#include "content/bundles/asset_bundles_manager.h"
#include "content/bundles/load_asset_bundle_utils.h"
#include "content/bundles/load_model_from_asset_bundles.h"
#include "engine/assets/scene_loader.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/text/numbers.h"
#include "engine/reflect/reflect.h"
#include "ui/scenes/interstitial/load_scene.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(TestAssetBundles, Component) {
  TARVIL_METHODS(LoadMan, LoadWoman, LoadGun, UploadAll, TestModelAsynx, TestModel, TestModelLeak);
}
TARVIL_REFLECT(TestLoadAssetBundleImages, Component) {
  TARVIL_FIELDS(armors, armorAdditions, guns, gunAdditions);
  TARVIL_METHODS(TestLoadImage);
}
TARVIL_REFLECT(TestLoadImage, Component) { TARVIL_FIELDS(images); }
TARVIL_REFLECT(TestLoadSceneFromAssetBundle, Component) {
  TARVIL_FIELDS(scene);
  TARVIL_METHODS(LoadScene);
}
TARVIL_REFLECT(TestSceneLoadAssetBundle, Component) {
  TARVIL_FIELDS(scene);
  TARVIL_METHODS(CheckSceneLoad);
}
TARVIL_REFLECT(LoadSceneImmediate, Component) {
  TARVIL_FIELDS(scene);
  TARVIL_METHODS(Load);
}
TARVIL_REFLECT(LoadThroughLoadingScene, Component) {
  TARVIL_FIELDS(scene, atOnce);
  TARVIL_METHODS(Load);
}
TARVIL_REFLECT(TestUploadAllScenes, Component) { TARVIL_METHODS(StartUpload, BackToMainMenu); }

namespace {

constexpr double kLeakPause = 0.1;

// Opening and unloading share this list, so what Preload opens is exactly what gets unloaded.
List<String> ModelBundles() { return {TestAssetBundles::kHumanModels, TestAssetBundles::kGun}; }

}  // namespace

Routine TestAssetBundles::WaitFrame() { co_await NextFrame(); }

// Despite its name it unloads: both model bundles are released, and nothing is sent anywhere.
void TestAssetBundles::UploadAll() const {
  content::LoadModelFromAssetBundles::UnloadBundles(ModelBundles());
  Log::Info("Unloaded {} and {}", kHumanModels, kGun);
}

Task<> TestAssetBundles::Preload() {
  const List<String> open = co_await content::LoadModelFromAssetBundles::PreloadAssetBundleAsync(ModelBundles());
  Log::Info("Open bundles: {}", open.Count());
}

// Unloading drops the bundle's objects, and what nothing else holds goes with them, so every round should end where
// it began.
Routine TestAssetBundles::LoadAndUnloadForever() {
  // Has no exit of its own. Each round waits for the bundles to open, holds them for the pause and
  // unloads them, and the next round starts without a further pause.
  for (;;) {
    co_await Preload();
    co_await Delay(kLeakPause);
    content::LoadModelFromAssetBundles::UnloadBundles(ModelBundles());
  }
}

Task<> TestLoadAssetBundleImages::TestLoadImage() {
  using content::LoadAssetBundleUtils;
  // Each load is awaited before the next begins, and the fields fill in that order; the log line
  // comes after all four.
  armors = co_await LoadAssetBundleUtils::LoadArmorImageCollectionAsync();
  armorAdditions = co_await LoadAssetBundleUtils::LoadArmorAddonsImageCollectionAsync();
  guns = co_await LoadAssetBundleUtils::LoadGunsImageCollectionAsync();
  gunAdditions = co_await LoadAssetBundleUtils::LoadGunsAddonsImageCollectionAsync();
  // A collection that did not load counts as 0, so the log line is still written and shows which
  // one is absent.
  const auto count = [](const Handle<ImagesCollection>& images) { return images ? images->GetAllImages().Count() : 0; };
  Log::Info("Pictures: armours {}, armour additions {}, rifles {}, rifle additions {}", count(armors),
            count(armorAdditions), count(guns), count(gunAdditions));
}

Task<> TestLoadImage::Load() {
  images = co_await content::LoadAssetBundleUtils::LoadSkinStaffImageCollectionAsync(kCollection);
  // Without a collection nothing is logged, so silence here means that it did not load.
  if (images) Log::Info("{}: {} pictures", kCollection, images->GetAllImages().Count());
}

void TestLoadSceneFromAssetBundle::LoadScene() const { ui::Scenes().LoadGameScene(scene.ScenePath()); }

// Sets up the bundle manager on creation, ahead of any CheckSceneLoad call on this component.
void TestSceneLoadAssetBundle::OnCreate() { content::AssetBundlesManager::Init(); }

void TestSceneLoadAssetBundle::CheckSceneLoad() const {
  // Asks first and loads only on a yes; on a no the current scene stays and only the log shows the
  // result.
  const bool sceneIsLoad = ui::PreloadSceneDispatcher::IsSceneCanLoad(scene.ScenePath());
  Log::Error("sceneIsLoad = {}", FormatBool(sceneIsLoad));
  if (sceneIsLoad) ui::Scenes().LoadGameScene(scene.ScenePath());
}

// Single mode replaces the loaded scenes, this component's own among them.
void LoadSceneImmediate::Load() const { SceneLoader::Load(scene.ScenePath(), LoadMode::Single); }

void LoadThroughLoadingScene::Load() const {
  // One change at a time: the request lives in the loading scene's class.
  if (ui::LoadScene::inWork) return;
  // The whole request is written before the loading scene is started, since that scene takes what
  // to leave, what to load and whether to skip the interstitial from these fields.
  ui::LoadScene::activeScene = sceneObject->GetScene();
  ui::LoadScene::nameLoadScene = scene.SceneName();
  ui::LoadScene::dontUseLoadScene = atOnce;
  ui::LoadScene::inWork = true;
  // Additive keeps the present scene loaded beside the loading scene; it is recorded above as the
  // one to leave.
  SceneLoader::LoadAsync(ui::LoadScene::kSceneName, LoadMode::Additive);
}

}  // namespace tarvil::shop_tools
