#pragma once

#include <map>

#include "content/cache/file_loader.h"
#include "core/services/service.h"
#include "engine/base/core/callback.h"
#include "engine/render/sprite.h"

namespace tarvil::content {

/// Turns the addresses of pictures into sprites, and keeps them.
class ImageDownloaderService : public Component, public IService {
 public:
  /// The sprite and true, or nothing and false.
  using OnLoad = Callback<Ref<Sprite>, bool>;

  static Handle<ImageDownloaderService> Create();

  /// May answer inside this call.
  void LoadImage(const String& url, OnLoad onLoad);
  void PreloadImage(const String& url);
  Ref<Sprite> GetFromCache(const String& url) const;
  /// Withdraws the first waiting request with that callback.
  bool RemoveTask(const OnLoad& onLoad);

  /// When over the budget, lets go of the large pictures. A texture is freed with the last sprite that shows it.
  void StartClearCacheIfMax();
  void ForceClearCache();

  /// Empty for a text that is no address.
  static String GetFileNameFromUrl(const String& url);

  Handle<FileLoader> fileLoader;
  // Estimates of the cached textures, in millions of bytes.
  float memoryUsingMd = 0;
  int64_t maxMemoryUsingMd = 50;

 private:
  struct TaskWrapper;

  void OnEndLoadBytes(TaskWrapper& task, const SharedBytes& bytes);
  /// Absent for bytes that are no picture.
  Ref<Sprite> MakeSprite(const String& url, const SharedBytes& bytes);

  std::map<String, Ref<Sprite>> dictLoadedSprites;
  List<Ref<TaskWrapper>> tasks;
  // The loader answers every request for one address with the same bytes, which need decoding only once.
  std::weak_ptr<const std::string> lastDecoded;
  String lastDecodedUrl;
};

}  // namespace tarvil::content
