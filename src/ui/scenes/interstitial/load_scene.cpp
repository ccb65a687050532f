/*
 * Swaps one scene for another from inside the loading scene, either at once or behind a curtain.
 * OnStart picks the path from static fields that have to be set by then; both paths leave
 * activeScene, bring in nameLoadScene and end in Finish. A keeper found in the registry lets a
 * scene be switched on or off in place of a load or unload, though the direct path unloads the old
 * scene even if it is kept. While asyncOperationLoad is set, OnUpdate copies its progress to the
 * bar.
 */
#include "ui/scenes/interstitial/load_scene.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"
#include "ui/scenes/interstitial/kept_scenes.h"

namespace tarvil::ui {

TARVIL_REFLECT(Background, Component) { TARVIL_FIELDS(animationBackground, duration); }

TARVIL_REFLECT(LoadScene, Component) {
  TARVIL_FIELDS(loadCamera, background, backgroundImage, progressLine, labelPercentsProgress);
  TARVIL_METHODS(SetPercentsProgress);
}

namespace {

constexpr float kLoadedProgress = 0.99f;

/// Unset unless a scene of that name is kept.
Handle<DontUploadSceneController> KeeperOf(const String& sceneName) {
  const auto context = DispatcherDontUploadScenes::GetSceneContext(sceneName);
  return context ? context->dontUploadSceneController : nullptr;
}

void MakeActive(std::string_view sceneName) {
  if (const Handle<Scene> scene = World::Current().FindScene(sceneName)) World::Current().SetActiveScene(scene);
}

}  // namespace

Routine Background::Show(Callback<> onEnd) {
  sceneObject->Show();
  return Play(false, std::move(onEnd));
}

// An earlier Hide leaves the object switched off, so it is shown again before the animation plays.
Routine Background::Hide(Callback<> onEnd) {
  sceneObject->Show();
  animationBackground->sceneObject->Show();
  return Play(true, std::move(onEnd));
}

Routine Background::Play(bool isHiding, Callback<> onEnd) {
  co_await StartRoutine(animationBackground->PlayToTime(duration, nullptr, isHiding));
  // Switched off only once the animation has played out, and before onEnd runs.
  if (isHiding) sceneObject->Hide();
  onEnd();
}

void LoadScene::OnStart() {
  background->sceneObject->Show();
  backgroundImage->Hide();
  SetPercentsProgress(0);
  dontUseLoadScene ? ChangeAtOnce() : ChangeBehindCurtain();
}

void LoadScene::OnUpdate() {
  if (asyncOperationLoad) SetPercentsProgress(asyncOperationLoad->progress);
}

void LoadScene::SetPercentsProgress(float progress) {
  constexpr float kPercent = 100;
  progressLine->SetProgress(progress);
  // Truncation keeps 100% for a finished load: 0.996 still shows 99%.
  labelPercentsProgress->SetText(Format("{0}%", TruncateToInt(progress * kPercent)));
}

void LoadScene::LoadSceneAsync(const String& sceneName, Callback<> onEndLoadScene) {
  const auto load = asyncOperationLoad = SceneLoader::LoadAsync(sceneName, LoadMode::Additive, false);
  WaitFor(load, sceneName, std::move(onEndLoadScene));
}

Routine LoadScene::ChangeAtOnce() {
  const auto next = KeeperOf(nameLoadScene);
  MakeActive(kSceneName);
  co_await UnloadOldScene();
  if (next) {
    SceneLoader::UnloadAsync(kSceneName);
    next->OnEnableScene();
  } else {
    SceneLoader::Load(nameLoadScene, LoadMode::Single);
  }
  Finish();
}

Routine LoadScene::ChangeBehindCurtain() {
  co_await background->Show();
  const auto old = activeScene ? KeeperOf(activeScene->name) : nullptr;
  if (!old) co_await UnloadOldScene();
  // The image goes up while the curtain still covers the screen, so lifting the curtain reveals
  // the image and not the gap left by an unloaded scene.
  backgroundImage->Show();
  co_await background->Hide();

  MakeActive(kSceneName);
  // A kept old scene stays on until the curtain has lifted, whereas one that is not kept was
  // unloaded beneath it.
  if (old) old->OnDisableScene();
  if (const auto next = KeeperOf(nameLoadScene); next && !old) {
    next->OnEnableScene();
  } else {
    co_await LoadNext(static_cast<bool>(old));
  }
  SceneLoader::UnloadAsync(kSceneName);
  SetPercentsProgress(1);
  Finish();
}

Routine LoadScene::LoadNext(bool isOldSceneKept) {
  asyncOperationLoad = SceneLoader::LoadAsync(nameLoadScene, LoadMode::Additive);
  progressLine->sceneObject->Show();
  SetPercentsProgress(0);
  co_await WaitFor(asyncOperationLoad, nameLoadScene);
  co_await EndOfFrame();
  MakeActive(nameLoadScene);
  if (!isOldSceneKept) loadCamera->sceneObject->Hide();
  // Stops OnUpdate from writing this load's progress over the final 1 that ChangeBehindCurtain
  // sets next.
  asyncOperationLoad = nullptr;
}

Routine LoadScene::UnloadOldScene() {
  if (!activeScene) co_return;
  // The name is taken before the unload begins, because WaitFor logs it when the scene may be
  // gone.
  const String name = activeScene->name;
  co_await WaitFor(SceneLoader::UnloadAsync(name), name);
}

Routine LoadScene::WaitFor(Ref<SceneOperation> operation, String sceneName, Callback<> onEnd) {
  // Progress of 0.99 ends the wait even if IsDone is still false.
  co_await Until([&] { return operation->IsDone() || operation->progress >= kLoadedProgress; });
  Log::Info("Load Complete {}", sceneName);
  onEnd();
}

void LoadScene::Finish() {
  // Cleared before the event is raised, so a listener that reads inWork already sees the change as
  // over.
  inWork = false;
  OnSceneLoaded.Invoke(activeScene);
}

}  // namespace tarvil::ui
