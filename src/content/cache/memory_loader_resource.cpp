/*
 * Keeps bytes in an ordered map under the digest of their address. Saving, removing and clearing
 * adjust the byte counter along with the map, so the budget check need not walk the entries.
 */
#include "content/cache/memory_loader_resource.h"

#include "core/hashing/md5_file_hasher.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

constexpr float kBudgetUnit = 1028 * 1028;

}  // namespace

TARVIL_REFLECT(MemoryLoaderResource, ILoaderResource) { TARVIL_FIELDS(maxSizeMegabyte); }

String MemoryLoaderResource::GetHashString(const String& url) { return Md5Utils::Md5Sum(url); }

void MemoryLoaderResource::SaveItem(const String& url, const SharedBytes& bytes) {
  // Checked before the new bytes are added, so the total may pass the budget until the next save.
  // A maximum of 1 allows 1,056,784 bytes.
  if (GetChacheSize() > maxSizeMegabyte * kBudgetUnit) {
    Log::Info("RemoveOld");
    RemoveOld();
  }
  const String key = GetHashString(url);
  if (dictionaryMemory.Contains(key)) return;
  currentSizeBytes += bytes->size();
  dictionaryMemory[key] = bytes;
}

bool MemoryLoaderResource::LoadItem(const String& url, const Listener& listener) {
  const SharedBytes bytes = dictionaryMemory.Get(GetHashString(url));
  if (!listener || !bytes) return false;
  listener->OnEndLoad(true, bytes, url);
  return true;
}

void MemoryLoaderResource::Clear() {
  dictionaryMemory.Clear();
  currentSizeBytes = 0;
}

bool MemoryLoaderResource::RemoveOld() {
  if (dictionaryMemory.empty()) return false;
  // The half is rounded down: five entries lose two, and a lone entry stays.
  for (int left = dictionaryMemory.Count() / 2; left > 0; --left) Remove(dictionaryMemory.begin()->first);
  return true;
}

// Takes a copy of the key, because RemoveOld passes the one inside the entry that is about to be
// erased.
void MemoryLoaderResource::Remove(String key) {
  if (const SharedBytes bytes = dictionaryMemory.Get(key)) currentSizeBytes -= bytes->size();
  dictionaryMemory.Remove(key);
}

}  // namespace tarvil::content
