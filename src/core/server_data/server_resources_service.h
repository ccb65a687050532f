#pragma once

#include "core/server_data/file_utils.h"
#include "core/server_data/server_resources.h"
#include "core/services/service.h"
#include "engine/base/core/callback.h"
#include "engine/scene/component.h"

namespace tarvil::inline core {

/// The JSON documents that the server publishes. They are kept on the device, and fetched again only when the server's
/// manifest gives them a new hash. A load begins when the service is made.
class ServerResourcesService : public Component, public IService {
 public:
  /// The running load, or else a new one. It never fails: its result, like `IsValid`, tells how it went.
  Task<bool> LoadResources();
  bool IsLoading() const { return taskLoad.IsRunning(); }

  /// Absent when there is no such document. Once parsed, it stays the same for the rest of the run.
  template <class T>
  T GetResource(ServerResource<T> resource) {
    return GetResource(resource.EntryName, TypeOf<T>()).template As<T>();
  }

  Callback<String> OnErrorLoad;
  bool IsValid = false;

 private:
  void OnCreate() override { LoadResources(); }
  Task<bool> LoadAndReport();
  Task<> Load();
  Value GetResource(const String& entryName, const Type& type);

  std::map<String, String> entriesJson;
  std::map<String, Value> resources;
  Task<bool> taskLoad;
};

}  // namespace tarvil::inline core
