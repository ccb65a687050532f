/*
 * Brings the documents named in the server's manifest onto the device and into memory. A load
 * compares the new manifest with the saved one, downloads the documents that are new, changed or
 * unreadable, saves the manifest after them, and then reads the text of each entry from disk.
 * Errors along the way are thrown and end in LoadAndReport, which turns them into a result and a
 * callback. Parsing into a typed value waits until a document is first asked for.
 */
#include "core/server_data/server_resources_service.h"

#include "core/game_state/network_values.h"
#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/platform/address.h"
#include "network/json/custom_importers.h"

namespace tarvil::inline core {

namespace {

constexpr std::string_view kLocalNameManifestFile = "manifest.json";
// Counts the first attempt too, so a file is requested at most three times.
constexpr int kNumberOfTryLoadingFile = 3;

using Entries = List<Ref<ManifestEntriesData>>;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> format, const Args&... args) {
  throw std::runtime_error(fmt::format(format, args...));
}

/// Absent for anything but a list of entries that each have an address and a name of their own.
Entries ParseManifest(std::string_view text) {
  Ref<ResourcesManifestData> manifest;
  try {
    manifest = FromJson<Ref<ResourcesManifestData>>(Json::Parse(text));
  } catch (const FormatError& error) {
    Log::Exception(error);
  }
  if (!manifest) return nullptr;

  std::set<String> names;
  for (const auto& entry : manifest->entries) {
    // One bad entry rejects the whole manifest. A repeated name is refused because the names are
    // the keys under which the texts are stored, and the second would overwrite the first.
    if (!entry || entry->name.IsNull() || entry->url.IsNull() || !names.insert(entry->name).second) return nullptr;
  }
  return manifest->entries;
}

Path ManifestPath() { return FileUtils::GetFullPathToPersistentDataPath(kLocalNameManifestFile); }

Entries ReadSavedManifest() {
  const auto text = ReadFile(ManifestPath());
  return text ? ParseManifest(*text) : nullptr;
}

/// The server chooses the name, so it must not lead out of the folder or onto the manifest. It is not decoded.
Path LocalPathOf(const ManifestEntriesData& entry) {
  const auto url = Url::Parse(entry.url);
  const std::string_view address = entry.url;
  // Cuts off the query and the fragment before the name is taken: doc.json?v=2 is stored as
  // doc.json. Without either, the search finds nothing and the whole address is kept.
  const std::string_view path = address.substr(0, address.find_first_of("?#"));
  const std::string_view name = path.substr(path.rfind('/') + 1);
  // An address with only a host has just the two slashes after the scheme, and its host would then
  // pass for the file name. A third slash shows that a path follows.
  const bool isWebFile = url && (url->scheme == "http" || url->scheme == "https") && std::ranges::count(path, '/') > 2;
  if (!isWebFile || !IsPlainFileName(name) || name == kLocalNameManifestFile) {
    Fail("Error download entries resource -> {} - error -> the address does not name a file", entry.url);
  }
  return FileUtils::GetFullPathToPersistentDataPath(name);
}

// A missing file and one that does not parse count alike, so a damaged document is fetched again
// even when its hash has not changed.
bool IsSound(const Path& document) {
  const auto text = ReadFile(document);
  try {
    if (text) Json::Parse(*text);
    return text.has_value();
  } catch (const FormatError&) {
    return false;
  }
}

bool IsOnDevice(const ManifestEntriesData& entry, const Entries& saved) {
  // Worked out before the versions are compared, because LocalPathOf throws on a bad address.
  // Below the comparison, it could be skipped for the very entries that are about to be
  // downloaded.
  const Path path = LocalPathOf(entry);
  const bool isSameVersion = saved.Any(
      [&](const Ref<ManifestEntriesData>& old) { return old->name == entry.name && old->hash == entry.hash; });
  return isSameVersion && IsSound(path);
}

Task<DownloadUtils::ResultLoadingContext> DownloadTextFile(String url) {
  for (int triesLeft = kNumberOfTryLoadingFile;;) {
    const auto result = co_await DownloadUtils::DownloadTextFile(url);
    // The count drops only after a failure: 3 to 2, 2 to 1, then 0, when the last error is
    // returned to the caller instead of being thrown. A frame passes between attempts.
    if (!result.IsError() || --triesLeft == 0) co_return result;
    co_await NextFrame();
  }
}

Task<> DownloadDocument(Ref<ManifestEntriesData> entry) {
  const auto document = co_await DownloadTextFile(entry->url);
  // Checked before the file is replaced, so a failed download leaves the earlier copy in place.
  if (document.IsError()) Fail("Error download entries resource -> {} - error -> {}", entry->url, document.error);
  ReplaceFile(LocalPathOf(*entry), document.json);
}

}  // namespace

TARVIL_REFLECT(ServerResourcesService, Component) {}

Task<bool> ServerResourcesService::LoadResources() {
  // Unlike a load that is still running, a finished one is not reused: the next call asks for the
  // manifest again, whether the last load succeeded or not.
  if (!IsLoading()) taskLoad = LoadAndReport();
  return taskLoad;
}

Task<bool> ServerResourcesService::LoadAndReport() {
  IsValid = false;
  try {
    co_await Load();
    IsValid = true;
  } catch (const Cancelled&) {
    // Cancellation is passed on to whoever waits, without a log entry or a call to OnErrorLoad.
    // IsValid is still false then.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    OnErrorLoad(error.what());
  }
  co_return IsValid;
}

Task<> ServerResourcesService::Load() {
  const Entries saved = ReadSavedManifest();
  const String url = NetworkValues::Get().workUrlManifestResources;
  const auto manifest = co_await DownloadTextFile(url);
  if (manifest.IsError()) Fail("Error load manifest resources  url-> {} - error -> {}", url, manifest.error);
  const Entries entries = ParseManifest(manifest.json);
  if (entries.IsNull()) Fail("Error parsing manifest resources url-> {} - error -> ", url);

  // This checks every address before anything is written.
  const Entries wanted = entries.Where([&](const auto& entry) { return !IsOnDevice(*entry, saved); });
  // One at a time, and the first failure ends the load with the old manifest still saved. If two
  // documents change and the second fails, both are fetched next time, since the saved hash of the
  // first is still the old one.
  for (const auto& entry : wanted) co_await DownloadDocument(entry);
  // Last, so that it never vouches for a document that is not there.
  if (!wanted.empty()) ReplaceFile(ManifestPath(), manifest.json);

  // Goes through the unchanged entries as well, because their text may so far be only on disk.
  for (const auto& entry : entries) {
    const Path path = LocalPathOf(*entry);
    const auto text = ReadFile(path);
    if (!text) Fail("Cannot read {}", path.string());
    entriesJson[entry->name] = *text;
  }
}

Value ServerResourcesService::GetResource(const String& entryName, const Type& type) {
  // The parsed value comes before the text, so a later load that brings new text does not change
  // what callers have already been given.
  if (const auto parsed = resources.find(entryName); parsed != resources.end()) return parsed->second;
  Value resource = Value::Default(type);
  const auto text = entriesJson.find(entryName);
  // This default is not stored, so a document asked for before the load has finished can still be
  // found by a later call.
  if (text == entriesJson.end() || text->second.empty()) return resource;
  ServerJsonReader().Read(resource.View(), Json::Parse(text->second));
  if (!resource.IsAbsent()) resources[entryName] = resource;
  return resource;
}

}  // namespace tarvil::inline core
