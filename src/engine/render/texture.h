#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/core/ref.h"
#include "engine/base/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_copy.h"

namespace tarvil::inline engine {

enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with. Its coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public Asset {
 public:
  Texture() = default;
  explicit Texture(Bitmap bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() override;

  /// From a PNG or JPEG file's bytes, with mipmaps; throws `FormatError`. The decoded pixels are kept only while they
  /// go to the device: they are read again from the file's bytes when needed.
  static Ref<Texture> Decode(std::string_view bytes);
  /// The same for a packaged file, which was checked when it was packed: only its size is read now, and its pixels
  /// when they go to the device. Throws `FormatError` for what is no PNG or JPEG; damage found later shows as nothing.
  static Ref<Texture> Open(std::string_view bytes);
  /// A texture of white whose alpha is its coverage, that keeps one byte of each pixel on the device (`isCoverage`),
  /// for drawing only the regions it was given: what lies outside them is undefined. Its `Pixels` are empty;
  /// `SetRegion` takes the alpha of what it is given, which is kept here only until it has gone to the device, so the
  /// device's copy must last as long as the texture.
  static Ref<Texture> Coverage(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  Vector2 Size() const { return {width, height}; }
  /// Empty for a render texture, for a decoded one and for one made as coverage.
  const Bitmap& Pixels() const { return pixels; }

  void SetPixels(Bitmap bitmap);
  /// Replaces the pixels whose bottom left corner is at (x, y); only those rows are sent to the device again.
  void SetRegion(int x, int y, const Bitmap& region);
  /// For a texture made as coverage: a new size, with none of its regions.
  void ResizeCoverage(int newWidth, int newHeight);

  /// For the interface and for effects. A mesh always repeats its texture.
  TextureWrap wrap = TextureWrap::Clamp;
  /// Whether it may be drawn with smaller levels. The device holds them only once something other than the interface
  /// draws it, or the interface draws it smaller than its size: a picture shown at its size or larger never reads them.
  bool mipmaps = false;
  /// Every pixel is white and only its alpha counts, so that the device keeps one byte of each instead of four. Only
  /// for a texture without mipmaps.
  bool isCoverage = false;

 private:
  friend class RenderTexture;
  friend class GpuTexture;

  void MarkStale(int fromRow, int toRow);
  bool HasPixels() const { return !pixels.Pixels().empty() || !file.empty() || isCoverage; }
  /// Decodes the file again if its pixels were let go.
  void RestorePixels();
  /// Lets go of pixels that can be read again from the file.
  void ReleasePixels();
  /// Empties the list of the textures that are on the device and have changed since, into `textures`.
  static void TakeChanged(std::vector<Texture*>& textures);

  int width = 0;
  int height = 0;
  Bitmap pixels;
  /// A region of a texture made as coverage that waits to go to the device. Its alphas lie in `waitingAlphas` from
  /// `start`, rows as in a bitmap.
  struct WaitingRegion {
    int x, y, width, height;
    size_t start;
  };
  std::vector<WaitingRegion> waitingRegions;
  std::vector<uint8_t> waitingAlphas;
  /// The bytes of the file that the pixels came from, while they are still what it holds.
  std::string file;
  int staleFrom = 0;
  int staleTo = 0;
  /// It has been drawn where its smaller levels may be read; see `mipmaps`.
  bool isDrawnSmaller = false;
  std::unique_ptr<GpuCopy> gpuCopy;
  /// It is on the device and has changed since: its rows go before the next frame's first draw.
  bool isChanged = false;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
 public:
  RenderTexture() : RenderTexture(1, 1) {}
  RenderTexture(int width, int height) { Resize(width, height); }

  /// A new size loses the picture.
  void Resize(int newWidth, int newHeight);
  void SetSize(Vector2 size) { Resize(RoundToInt(size.x), RoundToInt(size.y)); }
};

}  // namespace tarvil::inline engine
