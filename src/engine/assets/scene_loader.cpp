#include "engine/assets/scene_loader.h"

#include <chrono>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_reader.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/text/text.h"

namespace tarvil::inline engine {
namespace {

using Clock = std::chrono::steady_clock;

/// The time that reading and showing scenes may take of one frame. A run of small scenes loads in one frame; after a
/// large one the next waits for the next frame, so the frames go on.
constexpr Clock::duration kLoadingShare = std::chrono::milliseconds(40);

/// The loading time spent in the current frame. A load that a scene's hooks start while it is read or shown waits
/// for the next frame, so that one scene is made at a time.
class LoadingShare {
 public:
  static bool IsLeft() { return !isLoading && Spent() < kLoadingShare; }

  template <class Work>
  static auto Spend(Work work) {
    isLoading = true;
    const auto start = Clock::now();
    const ScopeGuard account([&] {
      Spent() += Clock::now() - start;
      isLoading = false;
    });
    return work();
  }

 private:
  static inline bool isLoading = false;

  static Clock::duration& Spent() {
    static int64_t frame = -1;
    static Clock::duration spent{};
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) spent = {};
    return spent;
  }
};

struct SceneFile {
  Handle<Bundle> bundle;
  String path;
};

std::optional<SceneFile> FindSceneFile(std::string_view name) {
  auto bundles = Bundle::All();
  if (const auto resources = AssetLibrary::Get().Resources()) bundles.Insert(0, resources);
  for (const Handle<Bundle>& bundle : bundles) {
    for (const String& path : bundle->ScenePaths()) {
      if (path == name || EqualsIgnoreCase(EntryStem(path), name)) return SceneFile{bundle, path};
    }
  }
  return std::nullopt;
}

std::optional<SceneFile> RequireSceneFile(std::string_view name) {
  auto file = FindSceneFile(name);
  if (!file) Log::Error("Scene {} is neither in the game nor in an open bundle.", name);
  return file;
}

Handle<Scene> AddScene(const SceneFile& file) { return World::Current().AddScene(EntryStem(file.path), file.path); }

/// A scene that cannot be read is removed.
bool ReadScene(const SceneFile& file, const Handle<Scene>& scene) {
  try {
    const Json document = file.bundle->GetArchive().ReadDocument(file.path);
    for (const auto& root : SceneReader().ReadObjects(document)) root->MoveToScene(scene);
    return true;
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", file.path, error.what());
    World::Current().UnloadScene(scene);
    return false;
  }
}

void Activate(const Handle<Scene>& scene, LoadMode mode) {
  World& world = World::Current();
  for (const Handle<Scene>& other : mode == LoadMode::Single ? world.Scenes() : nullptr) {
    if (other && other != scene && other->IsLoaded()) world.UnloadScene(other);
  }
  if (scene) world.FinishLoading(scene);
}

Task<bool> RunLoad(Ref<SceneOperation> operation, String name, LoadMode mode) {
  const auto file = RequireSceneFile(name);
  if (!file) co_return false;
  const Handle<Scene> scene = AddScene(*file);
  co_await Until([] { return LoadingShare::IsLeft(); });
  if (!scene || !LoadingShare::Spend([&] { return ReadScene(*file, scene); })) co_return false;

  operation->progress = SceneOperation::kReady;
  if (!operation->allowActivation) {
    co_await NextFrame();
    co_await Until([&] { return operation->allowActivation; });
  }
  if (!scene) co_return false;
  LoadingShare::Spend([&] { Activate(scene, mode); });
  operation->progress = 1;
  co_return true;
}

Task<bool> RunUnload(Ref<SceneOperation> operation, String name, bool waitsForNextFrame) {
  const Handle<Scene> scene = World::Current().FindScene(name);
  if (!scene) {
    Log::Error("Scene {} is not loaded, so it cannot be unloaded.", name);
    co_return false;
  }
  if (waitsForNextFrame) co_await NextFrame();
  World::Current().UnloadScene(scene);
  operation->progress = 1;
  co_return true;
}

}  // namespace

List<String> SceneLoader::BuildList() {
  const auto resources = AssetLibrary::Get().Resources();
  return resources ? resources->ScenePaths() : List<String>::Empty();
}

bool SceneLoader::CanLoad(std::string_view name) { return FindSceneFile(name).has_value(); }

Handle<Scene> SceneLoader::Load(std::string_view name, LoadMode mode) {
  const auto file = RequireSceneFile(name);
  if (!file) return nullptr;
  const Handle<Scene> scene = AddScene(*file);
  if (ReadScene(*file, scene)) Activate(scene, mode);
  return scene;
}

Ref<SceneOperation> SceneLoader::LoadAsync(std::string_view name, LoadMode mode, bool allowActivation) {
  const auto operation = MakeRef<SceneOperation>();
  operation->allowActivation = allowActivation;
  operation->task = RunLoad(operation, name, mode);
  return operation;
}

Ref<SceneOperation> SceneLoader::UnloadAsync(std::string_view name) {
  const auto operation = MakeRef<SceneOperation>();
  operation->task = RunUnload(operation, name, true);
  return operation;
}

Ref<SceneOperation> SceneLoader::UnloadAtOnce(std::string_view name) {
  const auto operation = MakeRef<SceneOperation>();
  operation->task = RunUnload(operation, name, false);
  return operation;
}

}  // namespace tarvil::inline engine
