/*
 * Queues requests by address, runs a limited number of transfers and answers their listeners from
 * OnUpdate. The web loader obtains bytes over HTTP, the disk loader from its cache files.
 * Successful bytes go through SaveItem to the savers before the listeners hear of them. The last
 * class writes files without using the queue.
 */
#include "content/cache/request_loaders.h"

#include "core/hashing/md5_file_hasher.h"
#include "engine/base/core/log.h"
#include "engine/platform/folders.h"
#include "engine/platform/http_tasks.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

// The digest gives a file name free of the address's own characters, such as "/" and "?". The
// folder must be relative, because joining an absolute path would discard the persistent folder.
Path CacheFile(const String& folder, const String& url) {
  return Folders::Persistent() / folder.str() / Md5Utils::Md5Sum(url).str();
}

void WriteCacheFile(const String& folder, const String& url, const SharedBytes& bytes) {
  Guarded([&] { ReplaceFile(CacheFile(folder, url), *bytes); });
}

}  // namespace

TARVIL_REFLECT(RequestLoaderResource, ILoaderResource) { TARVIL_FIELDS(maxLoadingThreads); }
TARVIL_REFLECT(WebRequestLoaderResource, RequestLoaderResource) {}
TARVIL_REFLECT(FileRequestLoaderResource, RequestLoaderResource) {
  TARVIL_FIELDS(pathRootFolder, asynxLoad);
  TARVIL_METHODS(RemoveDownloadFolderFromEditor);
}
TARVIL_REFLECT(FileLoaderResource, ILoaderResource) { TARVIL_FIELDS(pathRootFolder); }

bool RequestLoaderResource::LoadItem(const String& url, const Listener& listener) {
  // Indexing creates an empty entry for a new address. A later request for the same address joins
  // the existing task, and a listener that asks twice is still listed once.
  Ref<LoadTask>& task = downloadQueue[url];
  if (!task) task = MakeRef<LoadTask>();
  if (!task->chacheLoadDone.Contains(listener)) task->chacheLoadDone.Add(listener);
  return true;
}

bool RequestLoaderResource::RemoveTask(const String& url, const Listener& listener) {
  const Ref<LoadTask> task = downloadQueue.Get(url);
  if (!task) return false;
  const bool wasWaiting = task->chacheLoadDone.Remove(listener);
  // With the entry gone, the task is destroyed when the local reference ends, and its destructor
  // cancels the transfer.
  if (task->chacheLoadDone.empty()) downloadQueue.Remove(url);
  return wasWaiting;
}

void RequestLoaderResource::OnUpdate() {
  const auto hasEnded = [](const auto& entry) { return entry.second->request && entry.second->request.IsDone(); };
  // Searched anew each time, since listeners may add and withdraw requests.
  for (auto ended = std::ranges::find_if(downloadQueue, hasEnded); ended != downloadQueue.end();
       ended = std::ranges::find_if(downloadQueue, hasEnded)) {
    Finish(ended->first);
  }
  // Comes after the finished transfers have left the queue, so the places they free are filled in
  // the same update.
  StartWaiting();
}

void RequestLoaderResource::StartWaiting() {
  auto started =
      std::ranges::count_if(downloadQueue, [](const auto& entry) { return entry.second->request.IsRunning(); });
  for (const auto& [url, task] : downloadQueue) {
    // Starts tasks in queue order until the limit is reached: with a limit of 10, eight running
    // and four waiting, two start now and two wait for a later update.
    if (task->request || started >= maxLoadingThreads) continue;
    task->request = Request(url, task->cancellation.Token());
    ++started;
  }
}

// The address is taken by value, since OnUpdate passes the key of the very entry that is removed
// here.
void RequestLoaderResource::Finish(String url) {
  const Ref<LoadTask> task = downloadQueue.Get(url);
  // Removed before the listeners are called, so one that asks for the address again gets a new
  // task, and one that withdraws cannot change the list being walked. The local reference keeps
  // the task alive meanwhile.
  downloadQueue.Remove(url);
  const Outcome outcome = task->request.Result();
  // Saved first, so that a listener can have bad bytes forgotten.
  if (outcome.bytes) {
    SaveItem(url, outcome.bytes);
  } else {
    Log::Warning("{} - {}", url, outcome.error);
  }
  for (const Listener& listener : task->chacheLoadDone) {
    if (listener) Guarded([&] { listener->OnEndLoad(outcome.bytes != nullptr, outcome.bytes, url); });
  }
}

Task<RequestLoaderResource::Outcome> WebRequestLoaderResource::Request(String url, CancellationToken token) {
  Log::Info("{}", url);
  HttpResponse response = co_await HttpGet(url, token);
  // An outcome without bytes is what Finish treats as a failure.
  if (response.IsError()) co_return {.error = response.error};
  co_return {.bytes = std::make_shared<const std::string>(std::move(response.body))};
}

bool FileRequestLoaderResource::LoadItem(const String& url, const Listener& listener) {
  // Refusing lets FileLoader go on to the network. A request accepted here stays here: if the read
  // then fails, the listener is told of the failure.
  if (!CheckFileIsExists(url)) return false;
  if (asynxLoad) return RequestLoaderResource::LoadItem(url, listener);
  if (!listener) return true;

  const SharedBytes bytes = Read(url);
  // Saved before the answer, in the same order as in Finish, so that Forget called by the listener
  // comes after the save.
  if (bytes) SaveItem(url, bytes);
  listener->OnEndLoad(bytes != nullptr, bytes, url);
  return true;
}

Task<RequestLoaderResource::Outcome> FileRequestLoaderResource::Request(String url, CancellationToken) {
  // The error text is set even when the read succeeds; Finish looks at it only when there are no
  // bytes.
  co_return {.bytes = Read(url), .error = "Cannot read the cached file"};
}

SharedBytes FileRequestLoaderResource::Read(const String& url) const {
  auto bytes = ReadFile(CacheFile(pathRootFolder, url));
  return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

void FileRequestLoaderResource::UpdateChache(const String& url, const SharedBytes& bytes) {
  // Writes without passing the bytes on to this loader's savers; in FileLoader, the network loader
  // already gives them to memory itself.
  WriteCacheFile(pathRootFolder, url, bytes);
}

void FileRequestLoaderResource::Forget(const String& url) {
  Guarded([&] { std::filesystem::remove(CacheFile(pathRootFolder, url)); });
}

bool FileRequestLoaderResource::CheckFileIsExists(const String& url) const {
  // With an error code, a path that cannot be examined counts as having no file instead of
  // throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(CacheFile(pathRootFolder, url), ignored);
}

void FileRequestLoaderResource::RemoveDownloadFolderFromEditor() {
  // An empty folder name would resolve to the persistent folder itself and delete everything in
  // it.
  if (!pathRootFolder.empty()) std::filesystem::remove_all(Folders::Persistent() / pathRootFolder.str());
}

void FileLoaderResource::SaveItem(const String& url, const SharedBytes& bytes) {
  WriteCacheFile(pathRootFolder, url, bytes);
}

}  // namespace tarvil::content
