#pragma once

#include "content/cache/loader_resource.h"
#include "engine/base/data/ordered_map.h"

namespace tarvil::content {

/// Keeps bytes in memory. When it is over its budget, the next save drops the older half of the entries.
class MemoryLoaderResource : public ILoaderResource {
 public:
  static String GetHashString(const String& url);

  /// The first bytes of an address stay.
  void SaveItem(const String& url, const SharedBytes& bytes) override;
  bool LoadItem(const String& url, const Listener& listener) override;
  float GetChacheSize() const override { return static_cast<float>(currentSizeBytes); }
  void Clear() override;
  bool RemoveOld() override;
  void UpdateChache(const String& url, const SharedBytes& bytes) override { SaveItem(url, bytes); }
  void Forget(const String& url) override { Remove(GetHashString(url)); }

  /// In units of 1028 x 1028 bytes.
  float maxSizeMegabyte = 0;

 private:
  void Remove(String key);

  size_t currentSizeBytes = 0;
  /// Oldest first.
  OrderedMap<String, SharedBytes> dictionaryMemory;
};

}  // namespace tarvil::content
