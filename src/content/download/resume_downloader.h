#pragma once

#include <chrono>
#include <exception>
#include <optional>

#include "core/frame/action_thread_safe.h"
#include "engine/async/cancellation.h"
#include "engine/base/data/files.h"
#include "engine/base/text/string.h"
#include "engine/platform/http_client.h"

namespace tarvil::content {

/// Fetches one file, once, going on from what the local file already holds. Set the mailboxes' actions first.
class BaseResumeDownloader : public Tracked {
 public:
  struct Progress {
    float Fraction() const;

    int64_t totalFileSize = 0;
    int64_t loadedFileSize = 0;
  };

  struct FileLoadComplete {
    /// Unset on success.
    std::exception_ptr exception;
    Handle<BaseResumeDownloader> UserState;
    /// True in every report: look at `exception`.
    bool isCancelled = true;
    Path pathToFile;
  };

  /// Later calls do nothing. Without a size, the server is asked for it.
  virtual void StartLoadFile(String url, const Path& destination, std::optional<int64_t> fileSize = std::nullopt);

  ActionThreadSafe<Progress> DownloadProgressChanged;
  ActionThreadSafe<FileLoadComplete> DownloadFileCompleted;
  bool IsRunDownloadFile = false;

 protected:
  static constexpr size_t kBufferSize = 5'024'000;

  virtual void StartLoadThread() {}

  std::optional<int64_t> knownFileSize;
  String address;
  Path destinationPath;
};

/// Does so over HTTP, on a worker thread. Whatever goes wrong, the bytes written stay for the next downloader.
class WebClientResume : public BaseResumeDownloader {
 public:
  struct Timeouts {
    std::chrono::milliseconds response{5000};
    std::chrono::milliseconds read{10'000};
  };

  ~WebClientResume() override;

  /// The transfer ends within moments, and reports a failure.
  void CancelAsync() { cancellation.Cancel(); }

  /// An end below the start leaves the range open.
  static void AddRange(HttpRequest& request, int64_t start, int64_t end = -1);
  /// Blocks. Gives -1 when the server names no length.
  int64_t GetFileSize(const String& url) const;

  Timeouts timeouts;

 private:
  void StartLoadThread() override;
  void Run();
  void Transfer();
  /// Gives the file's length afterwards.
  int64_t AppendFrom(int64_t received, int64_t expected);
  HttpRequest RequestFor(const String& url) const;
  bool ShouldStop() const;

  CancellationSource cancellation;
  Ref<ThreadContext> worker;
};

}  // namespace tarvil::content
