#pragma once

#include "content/download/bundle_list.h"
#include "content/download/download_errors.h"
#include "content/download/resume_downloader.h"
#include "core/services/service.h"
#include "engine/base/core/event.h"
#include "engine/scene/component.h"

namespace tarvil::content {

/// Brings the downloaded bundles up to date with the content server, one file after another. A file gets its own name
/// only once its digest has been checked. A failed run is not repeated here: the next one resumes where it stopped.
class DownloadAssetsService : public Component, public IService {
 public:
  /// After that many wrong digests of one file, the run fails.
  static constexpr int kMaxHashMismatches = 3;

  static Handle<DownloadAssetsService> Create();

  /// Fetches the bundles that every start needs, the stale ones, and those named. During a run the names are dropped.
  void LoadAssets(List<String> extraNames = {}) { LoadAssetsAsync(std::move(extraNames)); }
  /// The same, giving the run, or the one under way: true when it finished every step.
  Task<bool> LoadAssetsAsync(List<String> extraNames = {});
  /// Stops the file that is being transferred, which fails the run.
  void StopDownloadTask();

  Event<String> OnStartStep;
  /// Of the run, and of the current step.
  Event<float, float> OnProgressSteps;
  /// With the address of the text that was fetched.
  Event<String> OnCompleteStep;
  /// Raised at the end of a failed run, and before that also where a request failed.
  Event<std::exception_ptr> OnErrorLoad;
  Event<> OnAllStepsCompleted;

  /// The server's list, as of the latest run.
  Ref<FilesAssetBundleInfo> filesAssetBundleInfo;
  WebClientResume::Timeouts timeouts;

 private:
  enum class Phase { Downloading, Hashing };

  Task<bool> StartLoadAssets(List<String> extraNames);
  Task<> LoadConfiguration();
  Task<> LoadBundleList();
  Task<String> DownloadFileText(String url, String stepName);
  template <class Failure>
  [[noreturn]] void FailFetch(const String& error, const String& url);
  String UrlOf(const String& fileName) const;

  void CreateLoadingTasks(const List<String>& extraNames);
  Task<> FetchUntilWhole(Ref<FileAssetInfo> entry);
  Task<> StartDownloadNewFile(Ref<FileAssetInfo> entry);
  Task<> Transfer(String fileName, Path destination);
  /// Absent when the file cannot be read.
  Task<String> CalculateHash(Path file);
  void SetProgress(float stepProgress, Phase phase);

  Ref<AssetsConfiguration> assetsConfiguration;
  Task<bool> downloadTask;
  Handle<WebClientResume> webClientResume;
  int loadSegments = 0;
  /// The current file is first.
  List<Ref<FileAssetInfo>> queueLoading;
};

}  // namespace tarvil::content
