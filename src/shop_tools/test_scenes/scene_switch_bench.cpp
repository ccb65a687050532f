/*
 * Compares two ways of changing scenes: keeping them loaded and toggling which one shows, or
 * loading and unloading them with a stopwatch. Buttons find the bench through their parents and
 * hand themselves to it; the bench does the work in coroutines that go on over many frames. Since
 * buttons and scenes can vanish during a wait, names are copied beforehand and handles are tested
 * again afterwards. Activations, deactivations and timings go to the log and, in shortened form,
 * to a label.
 */
#include "shop_tools/test_scenes/scene_switch_bench.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/scene_loader.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"
#include "ui/scenes/scene_manager_cache.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(TestSceneLoad, Component) {
  TARVIL_FIELDS(preloadScenes, logText);
  TARVIL_METHODS(PreloadAllScenes);
}
TARVIL_REFLECT(TestSceneLoadItem, Component) {
  TARVIL_FIELDS(scene, label, lastLoadTime);
  TARVIL_METHODS(SetLoadTime, OnPressed, OnPressedTimed);
}

Handle<TestSceneLoad> TestSceneLoad::bench;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShownLines = 8;

// Fractions are cut off, so 1.9 ms counts as 1. The steady clock keeps a change of the system time
// out of the figures.
int64_t MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The operation is taken by value so that the coroutine holds its own reference for as long as it
// waits; callers may pass a temporary.
Task<> WaitLoaded(Ref<SceneOperation> operation) {
  co_await Until([&] { return operation->IsDone(); });
}

}  // namespace

void TestSceneLoad::OnCreate() {
  // A second bench gives way before it touches the static handle, so `bench` goes on naming the
  // first.
  if (bench && bench.Get() != this) {
    sceneObject->Destroy();
    return;
  }
  bench = this;
  // Detached first, so that destroying the former parent does not take the bench with it.
  sceneObject->SetParent(nullptr);
  sceneObject->MakePersistent();
}

void TestSceneLoad::OnStart() {
  // Keeps a duplicate that still gets this call from subscribing and logging each scene event
  // twice.
  if (bench.Get() != this) return;
  subscriptions += ui::SceneManagerCache::SceneActivated().Subscribe(
      this, [this](const Handle<Scene>& scene) { WriteLog(scene->name + " activated"); });
  subscriptions += ui::SceneManagerCache::SceneDeactivated().Subscribe(
      this, [this](const Handle<Scene>& scene) { WriteLog(scene->name + " deactivated"); });
}

void TestSceneLoad::WriteLog(const std::string& line) const {
  Log::Info("{}", line);
  if (!logText) return;
  std::string text = logText->GetText() + line + "\n";
  // The label shows the latest lines; the log has them all.
  while (std::ranges::count(text, '\n') > kShownLines) text.erase(0, text.find('\n') + 1);
  logText->SetText(text);
}

Task<> TestSceneLoad::PreloadAll() {
  for (const SceneReference& each : preloadScenes) {
    // Scenes already cached are passed over, and the rest load one after another, since each wait
    // ends before the next load begins.
    if (ui::SceneManagerCache::InCache(each.SceneName())) continue;
    const Ref<SceneOperation> operation = SceneLoader::LoadAsync(each.ScenePath(), LoadMode::Additive);
    co_await WaitLoaded(operation);
    if (const Handle<Scene> loaded = World::Current().FindScene(each.SceneName()))
      ui::SceneManagerCache::DeactivateScene(loaded);
  }
}

Task<> TestSceneLoad::LoadScene2(Handle<TestSceneLoadItem> item) {
  // Name and path are copied before the first wait, because the item may be destroyed while the
  // scene loads.
  const String name = item->SceneName();
  const String path = item->scene.ScenePath();
  Handle<Scene> target = World::Current().FindScene(name);
  if (target && !target->IsLoaded()) {
    // Another load of this scene is already under way, so it is awaited instead of starting a
    // second one. The wait also ends if the scene disappears.
    co_await Until([&] { return !target || target->IsLoaded(); });
  } else if (!target) {
    co_await WaitLoaded(SceneLoader::LoadAsync(path, LoadMode::Additive));
    target = World::Current().FindScene(name);
  }
  if (!target) co_return;
  World& world = World::Current();
  const Handle<Scene> active = world.ActiveScene();
  // Without this, pressing the button of the current scene would go on to deactivate the very
  // scene it asked for.
  if (active == target) co_return;
  ui::SceneManagerCache::ActivateScene(target);
  // The persistent scene is never hidden here. The target is activated before the former scene
  // goes.
  if (active && active != world.PersistentScene()) ui::SceneManagerCache::DeactivateScene(active);
  world.SetActiveScene(target);
}

Task<> TestSceneLoad::LoadScene(Handle<TestSceneLoadItem> item) {
  const String name = item->SceneName();
  World& world = World::Current();
  const Handle<Scene> former = world.ActiveScene();

  const Clock::time_point loadStart = Clock::now();
  // Activation is held back so that loading and activating can be timed apart. The loop below
  // therefore also stops at `kReady`, because the operation need not be done until activation is
  // allowed.
  const Ref<SceneOperation> load = SceneLoader::LoadAsync(item->scene.ScenePath(), LoadMode::Additive, false);
  int frames = 0;
  while (!load->IsDone() && load->progress < SceneOperation::kReady) {
    co_await NextFrame();
    ++frames;
  }
  const int64_t loadTime = MillisecondsSince(loadStart);
  const Clock::time_point activationStart = Clock::now();
  load->allowActivation = true;
  co_await WaitLoaded(load);
  const int64_t activationTime = MillisecondsSince(activationStart);
  // Load time, activation time and frames waited, as in "Arena: 420 ms, 35 ms, 26".
  WriteLog(fmt::format("{}: {} ms, {} ms, {}", name, loadTime, activationTime, frames));
  // The button may be gone by now. It shows the sum, 455 ms for 420 and 35.
  if (item) item->SetLoadTime(loadTime + activationTime);

  const Handle<Scene> loaded = world.FindScene(name);
  if (!loaded) co_return;
  const Clock::time_point activateStart = Clock::now();
  world.SetActiveScene(loaded);
  WriteLog(fmt::format("activate {}: {} ms", name, MillisecondsSince(activateStart)));

  if (!former || former == world.PersistentScene() || former == loaded) co_return;
  // Copied now, since the scene is gone by the time the last line is written.
  const String formerName = former->name;
  const Clock::time_point unloadStart = Clock::now();
  const Ref<SceneOperation> unload = SceneLoader::UnloadAsync(formerName);
  int unloadFrames = 0;
  while (!unload->IsDone()) {
    co_await NextFrame();
    ++unloadFrames;
  }
  WriteLog(fmt::format("unload {}: {} ms, {}", formerName, MillisecondsSince(unloadStart), unloadFrames));
}

// Null both for an item without a parent and for one with no bench above it; a press then does
// nothing.
Handle<TestSceneLoad> TestSceneLoadItem::Bench() const {
  const Handle<SceneObject> parent = sceneObject->GetParent();
  return parent ? parent->GetComponentInParent<TestSceneLoad>() : nullptr;
}

void TestSceneLoadItem::OnPressed() {
  if (const Handle<TestSceneLoad> bench = Bench()) bench->LoadScene2(this);
}

void TestSceneLoadItem::OnPressedTimed() {
  if (const Handle<TestSceneLoad> bench = Bench()) bench->LoadScene(this);
}

void TestSceneLoadItem::SetLoadTime(int64_t milliseconds) {
  lastLoadTime = milliseconds;
  const std::string file = SceneName();
  sceneObject->name = "Button " + file;
  if (!label) return;
  // A zero time, the default that `OnStart` passes on, shows the bare name; 455 shows "Arena(455
  // ms)".
  label->SetText(lastLoadTime > 0 ? fmt::format("{}({} ms)", file, lastLoadTime) : file);
}

}  // namespace tarvil::shop_tools
