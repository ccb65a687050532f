/*
 * Manages a texture's pixels in memory and tracks which rows the device has yet to receive. Pixels
 * come from a bitmap, from an image file that can be decoded again, or, for coverage, from alpha
 * regions that wait to be sent. Changes to them end in `MarkStale`, which also queues textures
 * that have a device copy, until `TakeChanged` collects them.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_ENUM(TextureWrap, Clamp, Repeat)
TARVIL_REFLECT(Texture, Asset) {}
TARVIL_REFLECT(RenderTexture, Texture) {
  type.Property<&Self::Size, &Self::SetSize>("size");
  type.Store("size");
}

namespace {

/// The textures that are on the device and have changed since they were sent.
struct ChangedTextures {
  std::mutex mutex;
  std::vector<Texture*> textures;
};

ChangedTextures& Changed() {
  static ChangedTextures changed;
  return changed;
}

}  // namespace

Texture::Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }

// The queue holds plain pointers, so a queued texture must leave it before it dies.
Texture::~Texture() {
  if (!isChanged) return;
  ChangedTextures& changed = Changed();
  const std::scoped_lock lock(changed.mutex);
  std::erase(changed.textures, this);
}

void Texture::TakeChanged(std::vector<Texture*>& textures) {
  ChangedTextures& changed = Changed();
  const std::scoped_lock lock(changed.mutex);
  // Cleared under the same lock that hands over the list, so a later change queues the texture
  // again.
  for (Texture* texture : changed.textures) texture->isChanged = false;
  textures.swap(changed.textures);
  changed.textures.clear();
}

Ref<Texture> Texture::Decode(std::string_view bytes) {
  // Decoded once here, so that a damaged file fails now; many are loaded with a scene and drawn much later, if ever,
  // so the pixels wait in the file until they go to the device.
  auto texture = MakeRef<Texture>(Bitmap::Decode(bytes));
  // Set after construction, because `SetPixels` clears `file`, and before `ReleasePixels`, which
  // drops pixels only when there is a file to restore them from.
  texture->file = bytes;
  texture->ReleasePixels();
  texture->mipmaps = true;
  return texture;
}

Ref<Texture> Texture::Open(std::string_view bytes) {
  // Takes only the size now; the pixels are first decoded in `RestorePixels`, where damage is
  // logged instead of thrown.
  const glm::ivec2 size = Bitmap::ReadSize(bytes);
  auto texture = MakeRef<Texture>();
  texture->width = size.x;
  texture->height = size.y;
  texture->file = bytes;
  texture->MarkStale(0, size.y);
  texture->mipmaps = true;
  return texture;
}

Ref<Texture> Texture::Coverage(int width, int height) {
  auto texture = MakeRef<Texture>();
  texture->isCoverage = true;
  texture->ResizeCoverage(width, height);
  return texture;
}

void Texture::ResizeCoverage(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  // What waited was drawn for the old size; the device makes a new copy, clear all over.
  pixels = Bitmap();
  waitingRegions.clear();
  waitingAlphas = {};
  MarkStale(0, height);
}

void Texture::RestorePixels() {
  if (!pixels.Pixels().empty() || file.empty()) return;
  try {
    pixels = Bitmap::Decode(file);
    if (pixels.Width() == width && pixels.Height() == height) return;
    Log::Error("A picture's pixels do not match the size in its header");
  } catch (const FormatError& error) {
    Log::Error("A picture cannot be shown: {}", error.what());
  }
  // Reached on a decoding error or a wrong size. Without the file the failure is not repeated, and
  // the new bitmap keeps the size already announced.
  file.clear();
  pixels = Bitmap(width, height);
}

void Texture::ReleasePixels() {
  if (!file.empty()) pixels = Bitmap();
}

void Texture::SetPixels(Bitmap bitmap) {
  file.clear();
  waitingRegions.clear();
  waitingAlphas = {};
  pixels = std::move(bitmap);
  width = pixels.Width();
  height = pixels.Height();
  MarkStale(0, height);
}

void Texture::SetRegion(int x, int y, const Bitmap& region) {
  if (region.Pixels().empty()) return;
  // Coverage without pixels in memory stores only alphas, packed end to end. Each region notes
  // where its own begin: after 10 alphas, a 4 x 2 region starts at 10 and the next at 18.
  if (isCoverage && pixels.Pixels().empty()) {
    if (x < 0 || y < 0 || x + region.Width() > width || y + region.Height() > height) {
      throw std::out_of_range("The region lies outside the texture");
    }
    waitingRegions.push_back({x, y, region.Width(), region.Height(), waitingAlphas.size()});
    std::ranges::transform(region.Pixels(), std::back_inserter(waitingAlphas), &Color32::a);
    return MarkStale(y, y + region.Height());
  }
  // Released pixels must return first, as the region replaces only some of them.
  RestorePixels();
  if (x < 0 || y < 0 || x + region.Width() > pixels.Width() || y + region.Height() > pixels.Height()) {
    throw std::out_of_range("The region lies outside the texture");
  }
  // The file no longer matches the edited pixels; if kept, `ReleasePixels` would discard the edit.
  file.clear();
  for (int row = 0; row < region.Height(); ++row) std::ranges::copy(region.Row(row), &pixels.At(x, y + row));
  MarkStale(y, y + region.Height());
}

void Texture::MarkStale(int fromRow, int toRow) {
  // One range covers all changes: rows 10..20 and then 40..50 leave 10..50 stale. An empty range
  // is replaced, not widened.
  staleFrom = staleFrom < staleTo ? std::min(staleFrom, fromRow) : fromRow;
  staleTo = std::max(staleTo, toRow);
  if (!gpuCopy) return;
  ChangedTextures& changed = Changed();
  const std::scoped_lock lock(changed.mutex);
  // Queues the texture once, however often it changes before it is collected.
  if (!std::exchange(isChanged, true)) changed.textures.push_back(this);
}

void RenderTexture::Resize(int newWidth, int newHeight) {
  width = std::max(newWidth, 1);
  height = std::max(newHeight, 1);
}

}  // namespace tarvil::inline engine
