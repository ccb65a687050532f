#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tarvil::content {

using SharedBytes = std::shared_ptr<const std::string>;

/// Hears the outcome of one request, once. The object stands for the request.
class IChacheLoadDone {
 public:
  /// There are no bytes after a failure.
  virtual void OnEndLoad(bool isLoadOk, SharedBytes loadBytes, const String& fullUrl) = 0;

 protected:
  ~IChacheLoadDone() = default;
};

/// One place where the bytes behind an address may be found.
class ILoaderResource : public Component {
 public:
  using Listener = Handle<IChacheLoadDone>;

  /// Takes in bytes that this loader has obtained: by default, passes them to its savers.
  virtual void SaveItem(const String& url, const SharedBytes& bytes) { UpdateOtherChache(url, bytes); }
  /// True when it takes the request.
  virtual bool LoadItem(const String& url, const Listener& listener) = 0;
  /// True when the listener was waiting here.
  virtual bool RemoveTask(const String& /*url*/, const Listener& /*listener*/) { return false; }
  virtual float GetChacheSize() const { return 0; }
  virtual void Clear() {}
  virtual bool RemoveOld() { return true; }
  /// Keeps bytes that another loader has obtained.
  virtual void UpdateChache(const String& /*url*/, const SharedBytes& /*bytes*/) {}
  /// Drops what it keeps for the address.
  virtual void Forget(const String& /*url*/) {}

  void SetFileSaver(const Handle<ILoaderResource>& saver) { resurceSevers.Add(saver); }
  void UpdateOtherChache(const String& url, const SharedBytes& bytes) const;

  /// The loaders that keep what this one obtains.
  List<Handle<ILoaderResource>> resurceSevers;
};

}  // namespace tarvil::content
