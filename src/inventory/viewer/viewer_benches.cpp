/*
 * Steps through models and camouflage indices and loads what each step needs. The
 * `TestModelSwitch` methods change the current name or index and call `LoadModel`, which raises
 * `OnSwitchModel`; a `TestModelLoader` answers with its own `Load`. The arms and animation benches
 * at the end work without a switch.
 */
#include "inventory/viewer/viewer_benches.h"

#include "content/bundles/load_asset_bundle_utils.h"
#include "core/common/extensions.h"
#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inventory {
namespace {

constexpr const char* kBenchRifle = "svk";
constexpr const char* kBenchCamouflage = "Lava";
constexpr double kClipDelaySeconds = 0.5;

}  // namespace

TARVIL_REFLECT(TestModelSwitch, Component) {
  TARVIL_FIELDS(modelsNames, parseModelsNames, currentModel, minMaxSkinIndex, currentSkin);
  TARVIL_METHODS(OnLoadNextModel, OnLoadPreviousModel, OnNextSkin, OnPreviousSkin, SwitchSkin);
}
TARVIL_REFLECT(TestModelLoader, Component) { TARVIL_FIELDS(testModelSwitch); }
TARVIL_REFLECT(SwitchGun, TestModelLoader) {}
TARVIL_REFLECT(SwitchMan, TestModelLoader) {}
TARVIL_REFLECT(SwitchGunArm, TestModelLoader) { TARVIL_FIELDS(arms); }
TARVIL_REFLECT(LoadArmsTest, Component) { TARVIL_METHODS(OnLoadArm); }
TARVIL_REFLECT(TestAnimationModel, Component) { TARVIL_FIELDS(animationTest, animationClip); }

void TestModelSwitch::OnCreate() {
  // With no text, the list keeps the names it already has.
  if (modelsNames.empty()) return;
  parseModelsNames = {};
  // Text with Windows line ends works too: "a\r\nb" gives "a" and "b".
  for (const std::string& line : Split(modelsNames, '\n')) parseModelsNames.Add(Replace(line, "\r", ""));
}

void TestModelSwitch::OnLoadNextModel() {
  // Before the first step there is no current model to move on from, so the walk starts at the
  // first name; going back, it starts at the last.
  currentModel =
      currentModel.empty() ? parseModelsNames.First() : Extensions::GetNextElement(parseModelsNames, currentModel);
  LoadModel(currentModel, currentSkin);
}

void TestModelSwitch::OnLoadPreviousModel() {
  currentModel =
      currentModel.empty() ? parseModelsNames.Last() : Extensions::GetPreviousElement(parseModelsNames, currentModel);
  LoadModel(currentModel, currentSkin);
}

void TestModelSwitch::OnNextSkin() {
  // Both ends belong to the range and are rounded to whole numbers. With 0 to 3, the step after 3
  // gives 4 and so returns to 0; `OnPreviousSkin` goes from 0 to 3.
  if (++currentSkin > RoundToInt(minMaxSkinIndex.y)) currentSkin = RoundToInt(minMaxSkinIndex.x);
  LoadModel(currentModel, currentSkin);
}

void TestModelSwitch::OnPreviousSkin() {
  if (--currentSkin < RoundToInt(minMaxSkinIndex.x)) currentSkin = RoundToInt(minMaxSkinIndex.y);
  LoadModel(currentModel, currentSkin);
}

void TestModelLoader::OnStart() {
  // The call is virtual, so a derived loader runs its own version. The index is dropped, so a
  // change of skin loads the same name again.
  testModelSwitch->OnSwitchModel = {this, [this](const String& name, int32_t) { Load(name); }};
}

Task<> TestModelLoader::Load(String) {
  using namespace content::bundle_names;
  // The name is not used here: the same three bundles are opened for any model.
  co_await content::LoadModelFromAssetBundles::PreloadAssetBundleAsync({kHumanModels, kGun, kImagesAssets});
}

Task<> SwitchGunArm::Load(String modelName) {
  // The base opens the bundles before the arms and the gun are loaded.
  co_await TestModelLoader::Load(modelName);
  // The arms are loaded once and kept; later models just change the gun in them.
  if (!arms) arms = co_await content::LoadAssetBundleUtils::LoadCamWithArms();
  co_await arms->SetGun(modelName, kBenchCamouflage);
}

Task<> LoadArmsTest::OnLoadArm() {
  arm = co_await content::LoadAssetBundleUtils::LoadCamWithArms();
  co_await arm->SetGun(kBenchRifle, kBenchCamouflage);
}

Routine TestAnimationModel::PlayLater() {
  // Waits without blocking, so `OnStart` returns at once and the clip is added half a second
  // later.
  co_await Delay(kClipDelaySeconds);
  PlayDelay();
}

void TestAnimationModel::PlayDelay() {
  animationTest->AddClip(animationClip, animationClip->name);
  animationTest->Rewind();
}

}  // namespace tarvil::inventory
