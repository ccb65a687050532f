#pragma once

#include "content/cache/loader_resource.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/core/ref.h"
#include "engine/base/data/files.h"
#include "engine/base/data/ordered_map.h"

namespace tarvil::content {

/// A loader that takes frames to answer. All requests for one address share one transfer.
class RequestLoaderResource : public ILoaderResource {
 public:
  bool LoadItem(const String& url, const Listener& listener) override;
  /// The transfer stops with its last listener.
  bool RemoveTask(const String& url, const Listener& listener) override;
  void Clear() override { downloadQueue.Clear(); }

  /// The most transfers at a time.
  int32_t maxLoadingThreads = 10;

 protected:
  struct Outcome {
    SharedBytes bytes;
    /// Why there are none.
    String error;
  };

 private:
  struct LoadTask {
    ~LoadTask() { cancellation.Cancel(); }

    List<Listener> chacheLoadDone;
    /// Unset while it waits for its turn.
    Task<Outcome> request;
    CancellationSource cancellation;
  };

  virtual Task<Outcome> Request(String url, CancellationToken token) = 0;

  void OnUpdate() override;
  void StartWaiting();
  void Finish(String url);

  OrderedMap<String, Ref<LoadTask>> downloadQueue;
};

class WebRequestLoaderResource : public RequestLoaderResource {
 private:
  Task<Outcome> Request(String url, CancellationToken token) override;
};

/// Keeps one file for each address in the persistent folder, named by the address's digest. It is never pruned.
class FileRequestLoaderResource : public RequestLoaderResource {
 public:
  bool LoadItem(const String& url, const Listener& listener) override;
  void UpdateChache(const String& url, const SharedBytes& bytes) override;
  void Forget(const String& url) override;

  bool CheckFileIsExists(const String& url) const;
  void RemoveDownloadFolderFromEditor();

  String pathRootFolder = "FileCache/";
  /// False answers inside `LoadItem`.
  bool asynxLoad = true;

 private:
  Task<Outcome> Request(String url, CancellationToken token) override;
  SharedBytes Read(const String& url) const;
};

/// Only writes files, in a folder of its own; it serves no request.
class FileLoaderResource : public ILoaderResource {
 public:
  void SaveItem(const String& url, const SharedBytes& bytes) override;
  bool LoadItem(const String&, const Listener&) override { return false; }
  void UpdateChache(const String& url, const SharedBytes& bytes) override { SaveItem(url, bytes); }

  String pathRootFolder = "FileAsynxChache/";
};

}  // namespace tarvil::content
