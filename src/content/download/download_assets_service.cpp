/*
 * Brings local bundle files up to date in one run: it fetches the configuration, then the bundle
 * list, builds a queue from that list and works through it from the front. Each queued file is
 * transferred under a temporary name, hashed, and only then renamed into place with its digest
 * beside it, which is how a later run knows what it can keep. The order matters, because UrlOf
 * reads the configuration and the queue needs the list. Failures travel as exceptions to
 * StartLoadAssets, which turns them into an event and a result of false.
 */
#include "content/download/download_assets_service.h"

#include "core/game_state/network_values.h"
#include "core/hashing/md5_file_hasher.h"
#include "core/server_data/file_utils.h"
#include "core/services/service_templates.h"
#include "engine/async/waits.h"
#include "engine/base/text/text.h"
#include "engine/platform/http_tasks.h"

namespace tarvil::content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigurationName = "Default";

Path PathOf(const FileAssetInfo& entry, std::string_view postfix = "") {
  return FileUtils::GetFullPathToPersistentDataPath(entry.fileName + postfix);
}

std::optional<std::string> AcceptedHash(const FileAssetInfo& entry) {
  std::error_code ignored;
  if (!fs::is_regular_file(PathOf(entry), ignored)) return std::nullopt;
  return ReadFile(PathOf(entry, AssetBundlesStrings::kPostfixNameMd5));
}

// A bundle without a file or a stored digest is not stale but absent, so this pulls only bundles
// already on disk into a run.
bool IsStale(const FileAssetInfo& entry) {
  const auto hash = AcceptedHash(entry);
  return hash && entry.hashMd5 != *hash;
}

// An absent digest compares unequal to any string, so the size is read only when the file was
// there and its digest matches. That order matters because this form of file_size throws for a
// missing file.
bool CheckIsFileNeedDownload(const FileAssetInfo& entry) {
  if (entry.storage == StorageAssetBundle::InApplication) return false;
  return AcceptedHash(entry) != entry.hashMd5.str() ||
         std::cmp_not_equal(fs::file_size(PathOf(entry)), entry.fileSizeBytes);
}

// The digest is written last, so a kill in between only costs the download again.
void Accept(const FileAssetInfo& entry, const Path& downloaded) {
  fs::rename(downloaded, PathOf(entry));
  ReplaceFile(PathOf(entry, AssetBundlesStrings::kPostfixNameMd5), entry.hashMd5);
}

// Must run before WantedNames, which already builds paths from these names. One name that is not
// plain stops the whole run, not just its own entry.
void CheckList(const Ref<FilesAssetBundleInfo>& list) {
  if (!list || list->allAssets.IsNull() || list->assetsLoadingWhenStartApplication.IsNull()) {
    throw FormatError("The bundle list is missing or incomplete.");
  }
  for (const Ref<FileAssetInfo>& entry : list->allAssets) {
    if (IsPlainFileName(entry->fileName)) continue;
    throw FormatError(fmt::format("The bundle list has a file name that is not plain: \"{}\"", entry->fileName));
  }
}

// The result is also the download order: start-up files, then the extra names, then stale files. A
// stale start-up file is listed once, at its first place.
List<String> WantedNames(const FilesAssetBundleInfo& list, const List<String>& extraNames) {
  List<String> names;
  const auto add = [&](const String& name) {
    if (!names.Contains(name)) names.Add(name);
  };
  std::ranges::for_each(list.assetsLoadingWhenStartApplication, add);
  std::ranges::for_each(extraNames, add);
  for (const Ref<FileAssetInfo>& entry : list.allAssets) {
    if (IsStale(*entry)) add(entry->fileName);
  }
  return names;
}

}  // namespace

TARVIL_REFLECT(DownloadAssetsService, Component) { TARVIL_METHODS(StopDownloadTask); }

Handle<DownloadAssetsService> DownloadAssetsService::Create() {
  return ServiceTemplates::CreateServiceByTypeDontDestroy<DownloadAssetsService>();
}

Task<bool> DownloadAssetsService::LoadAssetsAsync(List<String> extraNames) {
  if (!downloadTask.IsRunning()) downloadTask = StartLoadAssets(extraNames.Copy());
  return downloadTask;
}

void DownloadAssetsService::StopDownloadTask() {
  // The handle refers to a local of Transfer and is not reset there, so this check relies on it
  // turning empty once that downloader is gone. Fetching the texts and hashing are not
  // interrupted.
  if (webClientResume) webClientResume->CancelAsync();
}

Task<bool> DownloadAssetsService::StartLoadAssets(List<String> extraNames) {
  OnStartStep.Invoke("");
  OnProgressSteps.Invoke(0, 0);
  try {
    co_await LoadConfiguration();
    co_await LoadBundleList();
    CreateLoadingTasks(extraNames);
    while (!queueLoading.empty()) co_await FetchUntilWhole(queueLoading.First());
  } catch (const WrongFileSizeException& error) {
    Log::Info("{}", error.what());
    OnErrorLoad.Invoke(std::current_exception());
    co_return false;
  } catch (...) {
    LogCurrentException();
    OnErrorLoad.Invoke(std::current_exception());
    co_return false;
  }
  Log::Info("All loaded");
  OnAllStepsCompleted.Invoke();
  co_return true;
}

Task<> DownloadAssetsService::LoadConfiguration() {
  const String text =
      co_await DownloadFileText(NetworkValues::Get().GetUrlToAssetsConfiguration(), "Load configuration");
  if (text.empty()) throw FormatError("Error load assets configuration");
  assetsConfiguration = ToObject<AssetsConfiguration>(text);
  if (!assetsConfiguration) throw FormatError("Assets configuration is null");
  assetsConfiguration->bundleId = co_await BundleVersion::GetBundleVersion();
}

Task<> DownloadAssetsService::LoadBundleList() {
  // Cleared first, so that a failed or empty answer leaves null and not the list of an earlier
  // run. CheckList then rejects the null.
  filesAssetBundleInfo = nullptr;
  const String text =
      co_await DownloadFileText(UrlOf(AssetBundlesStrings::kFileNameInfoAssetBundle), "Load assetbundles info");
  if (!text.empty()) filesAssetBundleInfo = ToObject<FilesAssetBundleInfo>(text);
}

String DownloadAssetsService::UrlOf(const String& fileName) const {
  const String url = assetsConfiguration->GetUrlToPlatformFolderAssetBundle(fileName, kConfigurationName);
  if (url.empty()) throw FormatError(fmt::format("The server has no configuration \"{}\".", kConfigurationName));
  return url;
}

Task<String> DownloadAssetsService::DownloadFileText(String url, String stepName) {
  OnStartStep.Invoke(stepName);
  const HttpResponse response = co_await HttpGet(url);
  if (response.IsNetworkError()) FailFetch<NetworkErrorException>(response.error, url);
  if (response.IsHttpError()) FailFetch<HttpErrorException>(response.error, url);
  OnCompleteStep.Invoke(url);
  co_return response.body;
}

// The exception thrown here reaches StartLoadAssets, which raises OnErrorLoad again, so listeners
// hear of one failed request twice.
template <class Failure>
void DownloadAssetsService::FailFetch(const String& error, const String& url) {
  const std::string message = fmt::format("Error = {} , url = {}", error, url);
  OnErrorLoad.Invoke(std::make_exception_ptr(Failure(message)));
  throw Failure(message);
}

void DownloadAssetsService::CreateLoadingTasks(const List<String>& extraNames) {
  CheckList(filesAssetBundleInfo);
  queueLoading.Clear();
  for (const String& name : WantedNames(*filesAssetBundleInfo, extraNames)) {
    const Ref<FileAssetInfo> entry =
        filesAssetBundleInfo->allAssets.Find([&](const auto& file) { return EqualsIgnoreCase(file->fileName, name); });
    if (!entry) {
      Log::Error("Dont find load asset {}", name);
    } else if (CheckIsFileNeedDownload(*entry)) {
      queueLoading.Add(entry);
    }
  }
  // Stays fixed for the run as the divisor in SetProgress, while the queue shrinks. When it is 0
  // nothing is fetched, so no progress is computed from it.
  loadSegments = queueLoading.Count();
}

// Only a digest mismatch is retried, with three attempts in all. Any other exception leaves on the
// first attempt and ends the run.
Task<> DownloadAssetsService::FetchUntilWhole(Ref<FileAssetInfo> entry) {
  for (int attempt = 0; attempt < kMaxHashMismatches; ++attempt) {
    try {
      co_await StartDownloadNewFile(entry);
      // Comes after the digest check, so progress counts the file as unfinished until then.
      // Removal goes by name, so an entry queued twice is not fetched again.
      queueLoading.RemoveAll([&](const Ref<FileAssetInfo>& queued) { return queued->fileName == entry->fileName; });
      co_return;
    } catch (const DontEqualHashFileException& mismatch) {
      Log::Exception(mismatch);
    }
  }
  // Of another kind, since callers restart on a mismatch without asking the player.
  throw std::runtime_error(fmt::format("File {} came damaged {} times", entry->fileName, kMaxHashMismatches));
}

Task<> DownloadAssetsService::StartDownloadNewFile(Ref<FileAssetInfo> entry) {
  const Path downloaded = PathOf(*entry, AssetBundlesStrings::kPostfixNameTemp);
  co_await Transfer(entry->fileName, downloaded);

  const String hash = co_await CalculateHash(downloaded);
  if (!hash.IsNull() && hash == entry->hashMd5) co_return Accept(*entry, downloaded);
  // Without this, the next attempt would find a file of full length, skip the transfer and hash
  // the same bytes again.
  fs::remove(downloaded);
  throw DontEqualHashFileException(
      fmt::format("File {} hashes do not match to {} , need restart download", downloaded.string(), entry->hashMd5));
}

Task<> DownloadAssetsService::Transfer(String fileName, Path destination) {
  const String url = UrlOf(fileName);
  Log::Info("{}", url);

  // Declared before the downloader and so destroyed after it: the downloader's destructor waits
  // for the worker, whose report ends up here.
  std::optional<WebClientResume::FileLoadComplete> outcome;
  WebClientResume downloader;
  downloader.timeouts = timeouts;
  downloader.DownloadProgressChanged.SetAction({this, [this](const WebClientResume::Progress& progress) {
                                                  SetProgress(progress.Fraction(), Phase::Downloading);
                                                }});
  downloader.DownloadFileCompleted.SetAction(
      [&](const WebClientResume::FileLoadComplete& report) { outcome = report; });
  webClientResume = &downloader;
  OnStartStep.Invoke(fileName);
  downloader.StartLoadFile(url, destination);

  co_await Until([&] { return outcome.has_value(); });
  if (!outcome->exception) co_return;
  OnErrorLoad.Invoke(outcome->exception);
  std::rethrow_exception(outcome->exception);
}

Task<String> DownloadAssetsService::CalculateHash(Path file) {
  OnStartStep.Invoke("Calculate hash");
  // The optional tells a digest still being computed from one that failed, which is stored as a
  // null String.
  std::optional<String> outcome;
  Md5FileHasher hasher;
  hasher.OnProgress.SetAction({this, [this](float progress) { SetProgress(progress, Phase::Hashing); }});
  hasher.OnComplite.SetAction([&](const String& hash) { outcome = hash; });
  hasher.OnError.SetAction([&] { outcome = String(); });
  hasher.StartCalculateThread(file);

  co_await Until([&] { return outcome.has_value(); });
  co_return *outcome;
}

// Each file has an equal share of the run: half for the transfer and half for the digest.
void DownloadAssetsService::SetProgress(float stepProgress, Phase phase) {
  // With 4 files, 1 done and the second half transferred, this is (0.5 + 0) / 2 = 0.25 and the run
  // stands at 1.25 / 4 = 0.3125. Halfway through its digest it is 0.75, and the run stands at
  // 0.4375.
  const float ofFile = (stepProgress + (phase == Phase::Hashing ? 1 : 0)) / 2;
  const auto filesDone = static_cast<float>(loadSegments - queueLoading.Count());
  OnProgressSteps.Invoke((filesDone + ofFile) / static_cast<float>(loadSegments), stepProgress);
}

}  // namespace tarvil::content
