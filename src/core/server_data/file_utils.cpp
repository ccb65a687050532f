/*
 * Builds paths into the persistent and packaged folders, and fetches text from the package or over
 * HTTP. A failed read or response is reported in the `error` of the result, so look there before
 * using the text.
 */
#include "core/server_data/file_utils.h"

#include "engine/platform/folders.h"
#include "engine/platform/http_tasks.h"

namespace tarvil::inline core {

Path FileUtils::GetFullPathToPersistentDataPath(std::string_view fileName) { return Folders::Persistent() / fileName; }

Path FileUtils::GetPlatformPathToStreamingAssets(std::string_view fileName) {
  return Folders::Packaged() / "AssetBundles/Android" / fileName;
}

Task<FileReadResult> FileUtils::ReadFileFromStreamingAssetsWithPlatform(String fileName) {
  const Path path = GetPlatformPathToStreamingAssets(fileName);
  // The read is not awaited, so it holds up the thread that runs this task.
  if (auto text = ReadFile(path)) co_return {.text = std::move(*text)};
  co_return {.error = "Cannot read " + path.string()};
}

Task<DownloadUtils::ResultLoadingContext> DownloadUtils::DownloadTextFile(String url) {
  HttpResponse response = co_await HttpGet(url);
  if (response.IsError()) co_return {.url = url, .error = response.error};
  co_return {.url = url, .json = std::move(response.body)};
}

}  // namespace tarvil::inline core
