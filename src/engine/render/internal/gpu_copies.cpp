#include "engine/render/internal/gpu_copies.h"

#include <algorithm>

#include <malloc.h>

#include "engine/async/time.h"
#include "engine/base/core/workers.h"

namespace tarvil::inline engine {
namespace {

uint8_t Scaled(uint8_t part, uint8_t alpha) { return static_cast<uint8_t>((part * alpha + 127) / 255); }

uint8_t Mean(uint8_t a, uint8_t b, uint8_t c, uint8_t d) { return static_cast<uint8_t>((a + b + c + d + 2) / 4); }

/// Pixels sent to the device at once.
constexpr size_t kBandPixels = 64 * 1024;
/// An interface picture not drawn for this long lets go of its copy on the device; it is read again from its file
/// if it is shown again, as when it was first shown.
constexpr double kUnseenSeconds = 1;

/// The copies of the interface's pictures, which `LetGoOfUnseen` looks through.
std::vector<GpuTexture*>& ShownCopies() {
  static std::vector<GpuTexture*> copies;
  return copies;
}

}  // namespace

glm::ivec2 MipmapLevelSize(glm::ivec2 size) { return glm::max(size / 2, glm::ivec2(1)); }

void HalveRow(std::span<const Color32> above, std::span<const Color32> below, std::span<Color32> halved) {
  const size_t last = above.size() - 1;
  for (size_t x = 0; x < halved.size(); ++x) {
    const size_t left = std::min(2 * x, last), right = std::min(2 * x + 1, last);
    const Color32 a = above[left], b = above[right], c = below[left], d = below[right];
    halved[x] = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                 Mean(a.a, b.a, c.a, d.a)};
  }
}

bool GpuTexture::WantsLevels(const Texture& texture) {
  return texture.mipmaps && texture.isDrawnSmaller && texture.HasPixels();
}

GpuTexture& GpuTexture::Refreshed(Texture& texture) {
  auto* copy = static_cast<GpuTexture*>(texture.gpuCopy.get());
  if (!IsCurrentSize(copy, texture)) {
    texture.gpuCopy = std::make_unique<GpuTexture>();
    copy = static_cast<GpuTexture*>(texture.gpuCopy.get());
    copy->Allocate(texture);
    texture.MarkStale(0, texture.HasPixels() ? texture.height : 0);
  }
  glBindTexture(GL_TEXTURE_2D, copy->name);
  if (texture.staleFrom < texture.staleTo) {
    texture.RestorePixels();
    if (copy->levels > 1) {
      SendWithMipmaps(texture.pixels);
    } else if (copy->isCoverage) {
      SendCoverage(texture, texture.staleFrom, texture.staleTo);
    } else {
      SendRows(texture.pixels, texture.staleFrom, texture.staleTo);
    }
    texture.ReleasePixels();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, copy->levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    texture.staleFrom = texture.staleTo = 0;
  }
  return *copy;
}

bool GpuTexture::IsCurrentSize(const GpuTexture* copy, const Texture& texture) {
  // A picture first sent without its smaller levels is sent again with them once they are wanted.
  return copy && copy->name.IsAlive() && copy->size == glm::ivec2(texture.width, texture.height) &&
         (copy->levels > 1 || !WantsLevels(texture));
}

bool GpuTexture::IsCurrent(const Texture& texture) {
  return IsCurrentSize(static_cast<const GpuTexture*>(texture.gpuCopy.get()), texture) &&
         texture.staleFrom >= texture.staleTo;
}

int GpuTexture::LevelsOf(const Texture& texture) {
  const auto* copy = static_cast<const GpuTexture*>(texture.gpuCopy.get());
  return copy && copy->name.IsAlive() ? copy->levels : 0;
}

void GpuTexture::Send(std::vector<Texture*>& textures) {
  std::ranges::sort(textures);
  const auto repeated = std::ranges::unique(textures);
  textures.erase(repeated.begin(), repeated.end());
  std::erase_if(textures, [](const Texture* texture) { return IsCurrent(*texture); });

  // Pictures that wait in their files are decoded side by side first; only the device's part is left in turn.
  thread_local std::vector<Texture*> reading;
  reading.clear();
  std::ranges::copy_if(textures, std::back_inserter(reading), [](const Texture* texture) {
    return texture->pixels.Pixels().empty() && !texture->file.empty();
  });
  if (reading.size() > 1) {
    // The image library readies itself on its first picture, which is better not done by several threads at once.
    static bool libraryReady = false;
    const size_t first = std::exchange(libraryReady, true) ? 0 : 1;
    if (first == 1) reading.front()->RestorePixels();
    // The list is this thread's own, so the workers are handed it, not its name.
    const std::span<Texture*> waiting = std::span(reading).subspan(first);
    Workers::Shared().ForEach(waiting.size(), [waiting](size_t index) { waiting[index]->RestorePixels(); });
  }
  for (Texture* texture : textures) Refreshed(*texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The decoded pictures are let go; the memory they took goes back to the system rather than waiting in the heaps of
  // the threads that decoded them.
  if (!reading.empty()) malloc_trim(0);
}

void GpuTexture::SendChanges() {
  thread_local std::vector<Texture*> changed;
  Texture::TakeChanged(changed);
  for (Texture* texture : changed) Refreshed(*texture);
  changed.clear();
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GpuTexture::Allocate(const Texture& texture) {
  size = {texture.width, texture.height};
  glBindTexture(GL_TEXTURE_2D, name);
  if (WantsLevels(texture)) {
    // Every level at once, so that the device need not make room again as each smaller one arrives.
    levels = 1;
    for (glm::ivec2 level = size; level != glm::ivec2(1); level = MipmapLevelSize(level)) ++levels;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  } else if (texture.isCoverage) {
    // One byte of each pixel, read back as white with that alpha multiplied in.
    // Nothing goes in first: only the regions it is given are drawn, and a device that renders in software takes
    // memory only for the rows they fill.
    isCoverage = true;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum part : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, part, GL_RED);
  } else {
    // A render texture that no camera has drawn into yet must show nothing.
    const Bitmap blank = texture.HasPixels() ? Bitmap() : Bitmap(size.x, size.y);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.Pixels().data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GpuTexture::SendRows(const Bitmap& pixels, int fromRow, int toRow, const BandSent& sent) {
  // The rows go in bands through one buffer, so that a large texture costs no copy of its own size. A band holds an
  // even number of rows, so that each pair of rows that makes a row of the next smaller level lies in one band.
  const size_t width = pixels.Width();
  if (width == 0) return;
  const int bandRows = static_cast<int>(std::max<size_t>(2, kBandPixels / width / 2 * 2));
  thread_local std::vector<Color32> weighted;
  for (int row = fromRow; row < toRow; row += bandRows) {
    const int rows = std::min(bandRows, toRow - row);
    const auto band = pixels.Pixels().subspan(row * width, rows * width);
    weighted.assign(band.begin(), band.end());
    for (Color32& pixel : weighted) {
      if (pixel.a < 255)
        pixel = {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, pixels.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, weighted.data());
    if (sent) sent(row, rows, weighted);
  }
}

void GpuTexture::SendCoverage(Texture& texture, int fromRow, int toRow) {
  const size_t width = texture.width;
  if (width == 0) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const Bitmap& pixels = texture.pixels;
  if (pixels.Pixels().empty()) {
    for (const Texture::WaitingRegion& region : texture.waitingRegions) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RED, GL_UNSIGNED_BYTE,
                      texture.waitingAlphas.data() + region.start);
    }
    texture.waitingRegions.clear();
    texture.waitingAlphas = {};
    return glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
  const int bandRows = static_cast<int>(std::max<size_t>(1, kBandPixels / width));
  thread_local std::vector<uint8_t> alphas;
  for (int row = fromRow; row < toRow; row += bandRows) {
    const int rows = std::min(bandRows, toRow - row);
    const auto band = pixels.Pixels().subspan(row * width, rows * width);
    alphas.resize(band.size());
    std::ranges::transform(band, alphas.begin(), &Color32::a);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, pixels.Width(), rows, GL_RED, GL_UNSIGNED_BYTE, alphas.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GpuTexture::SendWithMipmaps(const Bitmap& pixels) {
  // The smaller levels are made here rather than by the device: a renderer that works behind the calls would have to
  // finish everything drawn so far in the frame to make them, once for every picture that arrives.
  const int width = pixels.Width(), height = pixels.Height();
  if (width == 0 || height == 0) return;
  glm::ivec2 size = MipmapLevelSize({width, height});
  std::vector<Color32> level(static_cast<size_t>(size.x) * size.y);
  const bool hasSmaller = size != glm::ivec2(width, height);
  SendRows(pixels, 0, height, [&](int row, int rows, std::span<const Color32> band) {
    if (!hasSmaller) return;
    for (int y = row; y < row + rows; y += 2) {
      if (y / 2 >= size.y) break;
      const auto above = band.subspan(static_cast<size_t>(y - row) * width, width);
      const auto below = y + 1 < row + rows ? band.subspan(static_cast<size_t>(y + 1 - row) * width, width) : above;
      HalveRow(above, below, std::span(level).subspan(static_cast<size_t>(y / 2) * size.x, size.x));
    }
  });
  for (int number = 1; hasSmaller; ++number) {
    glTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    if (size == glm::ivec2(1)) break;
    const glm::ivec2 smaller = MipmapLevelSize(size);
    // In place: each row is written over rows that have been read already.
    for (int y = 0; y < smaller.y; ++y) {
      const auto row = [&](int index) {
        return std::span<const Color32>(level).subspan(static_cast<size_t>(std::min(index, size.y - 1)) * size.x,
                                                       size.x);
      };
      const auto above = row(2 * y), below = row(2 * y + 1);
      thread_local std::vector<Color32> halved;
      halved.resize(smaller.x);
      HalveRow(above, below, halved);
      std::ranges::copy(halved, level.begin() + static_cast<ptrdiff_t>(y) * smaller.x);
    }
    size = smaller;
    level.resize(static_cast<size_t>(size.x) * size.y);
  }
}

GpuTexture::~GpuTexture() {
  if (shown) std::erase(ShownCopies(), this);
}

void GpuTexture::BindShown(Texture& texture) {
  BindWrapped(texture, texture.wrap);
  auto& copy = static_cast<GpuTexture&>(*texture.gpuCopy);
  copy.drawnAt = Time::UnscaledNow();
  if (!std::exchange(copy.shown, &texture)) ShownCopies().push_back(&copy);
}

void GpuTexture::LetGoOfUnseen() {
  // Once a second is enough for a wait of seconds.
  static double lastLook = 0;
  const double now = Time::UnscaledNow();
  if (now - lastLook < 1) return;
  lastLook = now;
  thread_local std::vector<Texture*> unseen;
  unseen.clear();
  for (const GpuTexture* copy : ShownCopies()) {
    if (now - copy->drawnAt >= kUnseenSeconds && !copy->shown->file.empty()) unseen.push_back(copy->shown);
  }
  for (Texture* texture : unseen) texture->gpuCopy.reset();
}

void GpuTexture::NoteDrawnSmaller(Texture& texture) { texture.isDrawnSmaller = true; }

bool GpuTexture::IsNotedSmaller(const Texture& texture) { return texture.isDrawnSmaller; }

void GpuTexture::Bind(Texture& texture, TextureWrap wrap) {
  // A mesh's texture may lie at any distance, and an effect's at any size.
  texture.isDrawnSmaller = true;
  BindWrapped(texture, wrap);
}

void GpuTexture::BindWrapped(Texture& texture, TextureWrap wrap) {
  GpuTexture& copy = Refreshed(texture);
  if (std::exchange(copy.wrap, wrap) == wrap) return;
  const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void GpuTexture::DrawInto(RenderTexture& texture) {
  GpuTexture& copy = Refreshed(texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (copy.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, *copy.framebuffer);

  glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.emplace(GlObject::Kind::Renderbuffer));
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, copy.size.x, copy.size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace(GlObject::Kind::Framebuffer));
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.depth);
}

GpuMesh::GpuMesh(const Mesh& mesh) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size_bytes()), mesh.Vertices().data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size_bytes()), mesh.Indices().data(),
               GL_STATIC_DRAW);
  DescribeVertices();
}

void GpuMesh::Bind(Mesh& mesh) {
  const auto* copy = static_cast<const GpuMesh*>(mesh.gpuCopy.get());
  if (copy && copy->vertexArray.IsAlive()) return glBindVertexArray(copy->vertexArray);
  mesh.gpuCopy = std::make_unique<GpuMesh>(mesh);
}

void GpuMesh::DescribeVertices() {
  SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

}  // namespace tarvil::inline engine
