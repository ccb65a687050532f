/*
 * Loads pictures through the file loader, decodes them into sprites and keeps one sprite per
 * address. A request waits in a task wrapper, which is also the listener given to the loader; its
 * answer comes back through OnEndLoadBytes. The sprite map and the memory estimate must change
 * together, because trimming is decided by the estimate.
 */
#include "content/cache/image_downloader_service.h"

#include "core/services/service_templates.h"
#include "engine/assets/archive.h"
#include "engine/base/core/log.h"
#include "engine/platform/address.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

/// A picture that is no larger than this on one side survives trimming.
constexpr int kSmallSide = 256;

// Counts 8 bytes per pixel, so a 1024 x 1024 texture comes to about 8.39. Six of them make about
// 50.3 and exceed the default budget of 50.
float GetTextureSizeInMemoryMb(const Texture& texture) {
  constexpr float kMegabytesPerPixel = 8 * 0.000001f;
  return texture.Size().x * texture.Size().y * kMegabytesPerPixel;
}

}  // namespace

TARVIL_REFLECT(ImageDownloaderService, Component) {
  TARVIL_FIELDS(fileLoader, maxMemoryUsingMd);
  TARVIL_METHODS(StartClearCacheIfMax, ForceClearCache);
}

struct ImageDownloaderService::TaskWrapper : Tracked, IChacheLoadDone {
  TaskWrapper(Handle<ImageDownloaderService> service, String url, OnLoad onLoad)
      : service(std::move(service)), url(std::move(url)), onLoad(std::move(onLoad)) {}

  void OnEndLoad(bool, SharedBytes loadBytes, const String&) override { service->OnEndLoadBytes(*this, loadBytes); }

  Handle<ImageDownloaderService> service;
  String url;
  OnLoad onLoad;
};

Handle<ImageDownloaderService> ImageDownloaderService::Create() {
  return ServiceTemplates::CreateServiceFromTemplate<ImageDownloaderService>();
}

void ImageDownloaderService::LoadImage(const String& url, OnLoad onLoad) {
  if (const Ref<Sprite> cached = GetFromCache(url); cached && onLoad) return onLoad(cached, true);
  // The task must be in the list before the loader is asked: a memory hit answers inside
  // AddLoadFile, and OnEndLoadBytes looks the task up there.
  const Ref<TaskWrapper> task = tasks.Add(MakeRef<TaskWrapper>(this, url, std::move(onLoad)));
  fileLoader->AddLoadFile(url, task.Get());
}

void ImageDownloaderService::PreloadImage(const String& url) {
  if (!GetFromCache(url)) LoadImage(url, nullptr);
}

Ref<Sprite> ImageDownloaderService::GetFromCache(const String& url) const {
  const auto found = dictLoadedSprites.find(url);
  return found == dictLoadedSprites.end() ? nullptr : found->second;
}

bool ImageDownloaderService::RemoveTask(const OnLoad& onLoad) {
  const Ref<TaskWrapper> task = tasks.Find([&](const Ref<TaskWrapper>& waiting) { return waiting->onLoad == onLoad; });
  if (!task) return false;
  fileLoader->RemoveTask(task->url, task.Get());
  return tasks.Remove(task);
}

void ImageDownloaderService::OnEndLoadBytes(TaskWrapper& answered, const SharedBytes& bytes) {
  // This reference keeps the wrapper alive after it leaves the list, since its address and
  // callback are still needed below.
  const Ref<TaskWrapper> task = tasks.Find([&](const Ref<TaskWrapper>& waiting) { return waiting.Get() == &answered; });
  tasks.Remove(task);
  Ref<Sprite> sprite;
  if (bytes) {
    const Ref<Sprite> cached = GetFromCache(task->url);
    // Compares the buffer's identity, not its contents. When three requests share one transfer,
    // the first answer decodes the bytes and the other two reuse its sprite. Once the old buffer
    // is freed, lock() gives null and cannot match.
    const bool isDecoded = cached && lastDecodedUrl == task->url && lastDecoded.lock() == bytes;
    sprite = isDecoded ? cached : MakeSprite(task->url, bytes);
  }
  task->onLoad(sprite, sprite != nullptr);
}

Ref<Sprite> ImageDownloaderService::MakeSprite(const String& url, const SharedBytes& bytes) {
  try {
    const Ref<Texture> texture = Texture::Decode(*bytes);
    lastDecoded = bytes;
    lastDecodedUrl = url;
    Ref<Sprite>& cached = dictLoadedSprites[url];
    // The picture it replaces goes with it, or the estimate would grow with every reload of one address.
    if (cached) memoryUsingMd -= GetTextureSizeInMemoryMb(*cached->texture);
    memoryUsingMd += GetTextureSizeInMemoryMb(*texture);
    return cached = Sprite::Create(texture);
  } catch (const FormatError& error) {
    Log::Warning("{} - {}", url, error.what());
    // Kept, an error page or a cut file would spoil this picture on every later launch.
    fileLoader->Forget(url);
    return nullptr;
  }
}

void ImageDownloaderService::StartClearCacheIfMax() {
  if (memoryUsingMd <= static_cast<float>(maxMemoryUsingMd)) return;
  std::erase_if(dictLoadedSprites, [this](const auto& entry) {
    const Texture& texture = *entry.second->texture;
    // Both sides must exceed the limit: 257 x 257 goes, but 1024 x 256 stays. The total can
    // therefore remain over budget when small pictures make it up.
    const bool isLarge = texture.Width() > kSmallSide && texture.Height() > kSmallSide;
    if (isLarge) memoryUsingMd -= GetTextureSizeInMemoryMb(texture);
    return isLarge;
  });
}

void ImageDownloaderService::ForceClearCache() {
  // Waiting requests are not touched and fill the cache again when their answers arrive.
  memoryUsingMd = 0;
  dictLoadedSprites.clear();
}

String ImageDownloaderService::GetFileNameFromUrl(const String& url) {
  const auto parsed = Url::Parse(url);
  // Cuts the query off before the name is taken: "/img/a.png?v=2" is passed on as "/img/a.png".
  // Without a "?" the whole target is used.
  if (parsed) return EntryFileName(parsed->target.substr(0, parsed->target.find('?')));
  Log::Error("Not an address: {}", url);
  return "";
}

}  // namespace tarvil::content
