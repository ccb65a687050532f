/*
 * Finds assets by path or file name in archives, loads them through registered loaders and caches
 * the results per bundle. A library lookup tries the resources first, then the added bundles;
 * Bundle::Load matches the name to archive entries and runs the loaders that may fit. Failures
 * travel as exceptions up to a TryLoad, which logs them and returns null. BeginOpening helps only
 * when it runs before the library is constructed, since the constructor takes over its future.
 */
#include "engine/assets/asset_library.h"

#include <future>
#include <ranges>
#include <set>

#include "engine/base/core/log.h"
#include "engine/base/core/workers.h"
#include "engine/platform/folders.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {
namespace {

// A local static is built on first use, so loaders defined as constants in other source files can
// register during start-up in whatever order those files are initialised.
std::vector<const AssetLoader*>& Loaders() {
  static std::vector<const AssetLoader*> loaders;
  return loaders;
}

Ref<Asset> LoggingFailure(std::string_view path, const auto& load) {
  try {
    return load();
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", path, error.what());
    return nullptr;
  }
}

Handle<SceneObject> RootOf(const Ref<Template>& loaded) { return loaded ? loaded->Root() : nullptr; }

// For folder "a", "a/x.png" matches, while "a/b/y.png" is compared with "a/y.png" and fails. The
// set sorts the paths and merges files that differ only in extension. The views must not outlive
// the archive.
std::set<std::string_view> PathsInFolder(const Archive& archive, std::string_view folder) {
  std::set<std::string_view> paths;
  for (const std::string_view entry : archive.Entries()) {
    if (entry == fmt::format("{}/{}", folder, EntryFileName(entry))) paths.insert(EntryWithoutExtension(entry));
  }
  return paths;
}

}  // namespace

TARVIL_REFLECT(Asset, Object) { TARVIL_FIELDS(name); }
TARVIL_REFLECT(Template, Asset) {}

AssetLoader::AssetLoader(std::string_view extension, const Type& type, Function load)
    : extension(extension), type(type), load(load) {
  Loaders().push_back(this);
}

std::string AssetRequest::Bytes() const { return archive.Read(entry); }
Json AssetRequest::Document() const { return archive.ReadDocument(entry); }

Bundle::Bundle(String name, std::shared_ptr<Archive> source) : name(std::move(name)), archive(std::move(source)) {
  for (const std::string& entry : archive->Entries()) {
    // "guns/svk.glb" gets the keys "guns/svk.glb", "guns/svk", "svk.glb" and "svk". The set drops
    // equal ones, so a file in no folder is not listed twice under one key.
    const std::set<std::string_view> names{entry, EntryWithoutExtension(entry), EntryFileName(entry), EntryStem(entry)};
    for (const std::string_view key : names) entriesByName.emplace(key, &entry);
  }
}

Handle<Bundle> Bundle::Open(const Path& file) {
  try {
    return AssetLibrary::Get().AddBundle(file.filename().string(), Archive::Open(file));
  } catch (const std::exception& error) {
    Log::Error("Cannot open the bundle {}: {}", file.string(), error.what());
    return nullptr;
  }
}

List<Handle<Bundle>> Bundle::All() {
  auto all = List<Handle<Bundle>>::Empty();
  for (const auto& bundle : AssetLibrary::Get().bundles) all.Add(bundle.get());
  return all;
}

void Bundle::Unload() {
  // This destroys the bundle itself with its cache, so no member may be touched afterwards.
  std::erase_if(AssetLibrary::Get().bundles, [this](const auto& bundle) { return bundle.get() == this; });
}

Handle<SceneObject> Bundle::LoadTemplate(std::string_view objectName) { return RootOf(Load<Template>(objectName)); }

List<String> Bundle::ScenePaths() const {
  auto paths = List<String>::Empty();
  for (const std::string& entry : archive->Entries()) {
    if (EntryExtension(entry) == ".scene") paths.Add(entry);
  }
  return paths;
}

Ref<Asset> Bundle::TryLoad(std::string_view objectName, const Type& wanted) {
  return LoggingFailure(objectName, [&] { return Load(objectName, wanted); });
}

List<Ref<Asset>> Bundle::LoadFolder(std::string_view folder, const Type& wanted) {
  auto assets = List<Ref<Asset>>::Empty();
  for (const std::string_view path : PathsInFolder(*archive, folder)) {
    if (Ref<Asset> asset = TryLoad(path, wanted)) assets.Add(std::move(asset));
  }
  return assets;
}

Ref<Asset> Bundle::Load(std::string_view pathAndPart, const Type& wanted) {
  const std::string_view path = pathAndPart.substr(0, pathAndPart.find('#'));
  // "svk.glb#bolt" has a path of 7 characters and a part that starts at 8. Without a '#' the path
  // is the whole text, and the minimum keeps the start in range, giving an empty part.
  const std::string_view part = pathAndPart.substr(std::min(path.size() + 1, pathAndPart.size()));
  const auto [first, last] = entriesByName.equal_range(path);
  for (const std::string* entry : std::ranges::subrange(first, last) | std::views::values) {
    for (const AssetLoader* loader : Loaders()) {
      // A loader may declare only a base of what it makes, so a wanted class derived from the
      // loader's class passes too. The loaded asset's actual class decides below.
      const bool mayFit = loader->type.IsA(wanted) || wanted.IsA(loader->type);
      if (!mayFit || loader->extension != EntryExtension(*entry)) continue;
      const Ref<Asset> asset = Load(*entry, part, *loader);
      if (asset && Unwrapped(asset).type->IsA(wanted)) return asset;
    }
  }
  return nullptr;
}

Ref<Asset> Bundle::Load(const std::string& entry, std::string_view part, const AssetLoader& loader) {
  // The empty slot marks a load in progress; meeting it again means the asset needs itself,
  // directly or through others. Map iterators stay valid while nested loads add entries.
  const auto [slot, isNew] = loaded.try_emplace({fmt::format("{}#{}", entry, part), &loader});
  if (!isNew && !slot->second) throw FormatError(entry + " refers to itself");
  if (!isNew) return slot->second;

  // Removes the slot after an exception or a null result, so that a later attempt loads again
  // instead of being taken for a circular reference.
  const ScopeGuard forgetFailure([&] {
    if (!slot->second) loaded.erase(slot);
  });
  const Ref<Asset> asset = loader.load({*archive, entry, part, archive});
  if (asset && asset->name.IsNull()) asset->name = part.empty() ? EntryStem(entry) : part;
  if (asset && asset->path.IsNull()) asset->path = EntryWithoutExtension(entry);
  return slot->second = asset;
}

void AssetLibrary::BeginOpening() {
  if (early.valid()) return;
  const Path file = Folders::Packaged() / kResourcesFile;
  // A packaged_task can only be moved; the shared pointer makes the lambda copyable. An exception
  // while opening is kept in the future and thrown by get() in the constructor.
  const auto open = std::make_shared<std::packaged_task<std::shared_ptr<Archive>()>>(
      [file] { return std::filesystem::exists(file) ? Archive::Open(file) : nullptr; });
  early = open->get_future();
  Workers::Shared().Post([open] { (*open)(); });
}

AssetLibrary::AssetLibrary() {
  const Path file = Folders::Packaged() / kResourcesFile;
  try {
    if (early.valid()) {
      // Waits if the worker is still opening, and leaves `early` invalid. Without a file the
      // result is null and `resources` stays unset.
      if (auto archive = early.get()) SetResources(std::move(archive));
    } else if (std::filesystem::exists(file)) {
      SetResources(Archive::Open(file));
    }
  } catch (const std::exception& error) {
    Log::Error("Cannot open {}: {}", file.string(), error.what());
  }
}

void AssetLibrary::SetResources(std::shared_ptr<Archive> archive) {
  resources = std::make_unique<Bundle>("", std::move(archive));
}

Handle<Bundle> AssetLibrary::AddBundle(String name, std::shared_ptr<Archive> archive) {
  return bundles.emplace_back(std::make_unique<Bundle>(std::move(name), std::move(archive))).get();
}

List<Handle<Bundle>> AssetLibrary::SearchOrder() const {
  auto order = Bundle::All();
  // In first place, the game's own asset wins over one with the same path in a bundle.
  if (resources) order.Insert(0, resources.get());
  return order;
}

Ref<Asset> AssetLibrary::Load(std::string_view path, const Type& wanted) {
  for (const Handle<Bundle>& bundle : SearchOrder()) {
    if (Ref<Asset> asset = bundle->Load(path, wanted)) return asset;
  }
  return nullptr;
}

Ref<Asset> AssetLibrary::TryLoad(std::string_view path, const Type& wanted) {
  return LoggingFailure(path, [&] { return Load(path, wanted); });
}

List<String> AssetLibrary::PathsIn(std::string_view folder) const {
  auto paths = List<String>::Empty();
  for (const Handle<Bundle>& bundle : SearchOrder()) {
    // Sorted within a bundle, not across them; a path found in two bundles is added twice.
    for (const std::string_view path : PathsInFolder(*bundle->archive, folder)) paths.Add(path);
  }
  return paths;
}

Handle<SceneObject> LoadTemplate(std::string_view path) { return RootOf(LoadAsset<Template>(path)); }

}  // namespace tarvil::inline engine
