#pragma once

#include <array>

#include "content/cache/memory_loader_resource.h"
#include "content/cache/request_loaders.h"

namespace tarvil::content {

/// Fetches the bytes behind an address from memory, or else the disk, or else the network, and keeps them in the
/// places before the one that had them.
class FileLoader : public Component {
 public:
  using Listener = ILoaderResource::Listener;

  /// A hit in memory answers inside this call.
  void AddLoadFile(const String& url, const Listener& listener);
  void RemoveTask(const String& url, const Listener& listener);
  /// For bytes that turned out to be of no use: the next request goes to the network.
  void Forget(const String& url);
  /// Empties the memory and drops the transfers, without a word to their listeners. The files stay.
  void Clear();

  Handle<MemoryLoaderResource> memory;
  Handle<FileRequestLoaderResource> file;
  Handle<WebRequestLoaderResource> network;

 private:
  void OnCreate() override;
  std::array<Handle<ILoaderResource>, 3> SequenceLoaders() const { return {memory, file, network}; }
};

}  // namespace tarvil::content
