#include "engine/assets/scene_loader.h"

#include <chrono>
#include <map>
#include <mutex>
#include <set>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_reader.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/core/workers.h"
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

/// Scene files read and parsed on the workers before their loads ask for them, so that a load's frame only makes the
/// objects. A document that is not ready when its load comes is read by the load itself, as without this.
class Prefetch {
 public:
  static void Start(const std::vector<SceneFile>& files) {
    std::vector<Order> orders;
    for (const SceneFile& file : files) {
      if (file.bundle->GetArchive().IsReadableFromAnyThread()) {
        orders.push_back({file.bundle->ShareArchive(), file.path.str()});
      }
    }
    if (orders.empty()) return;

    // Documents of an earlier start that nobody took are let go.
    const auto shelf = Current() = std::make_shared<Shelf>();
    // One job for each file, in the order the loads will come: the workers read them side by side.
    for (Order& order : orders) {
      Workers::Shared().Post([shelf, order = std::move(order)] {
        const Key key{order.archive.get(), order.path};
        {
          // A load that came first has read the file itself.
          const std::scoped_lock lock(shelf->mutex);
          if (shelf->taken.contains(key)) return;
        }
        Parcel parcel;
        try {
          parcel.document = order.archive->ReadDocument(order.path);
        } catch (...) {
          parcel.failure = std::current_exception();
        }
        const std::scoped_lock lock(shelf->mutex);
        if (!shelf->taken.contains(key)) shelf->ready.try_emplace(key, std::move(parcel));
      });
    }
  }

  /// The document when the worker has it; a failure of its read is thrown here, as the load's own read would.
  static std::optional<Json> Take(const SceneFile& file) {
    const std::shared_ptr<Shelf> shelf = Current();
    if (!shelf) return std::nullopt;
    const Key key{&file.bundle->GetArchive(), file.path.str()};
    const std::scoped_lock lock(shelf->mutex);
    const auto found = shelf->ready.find(key);
    if (found == shelf->ready.end()) {
      shelf->taken.insert(key);
      return std::nullopt;
    }
    Parcel parcel = std::move(found->second);
    shelf->ready.erase(found);
    if (parcel.failure) std::rethrow_exception(parcel.failure);
    return std::move(parcel.document);
  }

 private:
  using Key = std::pair<const Archive*, std::string>;
  struct Order {
    /// Kept open for the worker, which also keeps the address from naming another archive meanwhile.
    std::shared_ptr<const Archive> archive;
    std::string path;
  };
  struct Parcel {
    Json document;
    std::exception_ptr failure;
  };
  struct Shelf {
    std::mutex mutex;
    std::map<Key, Parcel> ready;
    std::set<Key> taken;
  };

  static std::shared_ptr<Shelf>& Current() {
    static std::shared_ptr<Shelf> current;
    return current;
  }
};

Handle<Scene> AddScene(const SceneFile& file) { return World::Current().AddScene(EntryStem(file.path), file.path); }

/// A scene that cannot be read is removed.
bool ReadScene(const SceneFile& file, const Handle<Scene>& scene) {
  try {
    std::optional<Json> readAhead = Prefetch::Take(file);
    const Json document = readAhead ? std::move(*readAhead) : file.bundle->GetArchive().ReadDocument(file.path);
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

void SceneLoader::ReadAhead(const List<String>& names) {
  std::vector<SceneFile> files;
  for (const String& name : names) {
    if (auto file = FindSceneFile(name)) files.push_back(std::move(*file));
  }
  Prefetch::Start(files);
}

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
