#include "engine/render/internal/gpu_copies.h"

namespace tarvil::inline engine {
namespace {

uint8_t Scaled(uint8_t part, uint8_t alpha) { return static_cast<uint8_t>((part * alpha + 127) / 255); }

}  // namespace

GpuTexture& GpuTexture::Refreshed(Texture& texture) {
  auto* copy = static_cast<GpuTexture*>(texture.gpuCopy.get());
  if (!copy || !copy->name.IsAlive() || copy->size != glm::ivec2(texture.width, texture.height)) {
    texture.gpuCopy = std::make_unique<GpuTexture>();
    copy = static_cast<GpuTexture*>(texture.gpuCopy.get());
    copy->Allocate(texture);
    texture.MarkStale(0, texture.HasPixels() ? texture.height : 0);
  }
  glBindTexture(GL_TEXTURE_2D, copy->name);
  if (texture.staleFrom < texture.staleTo) {
    texture.RestorePixels();
    SendRows(texture.pixels, texture.staleFrom, texture.staleTo);
    texture.ReleasePixels();
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    texture.staleFrom = texture.staleTo = 0;
  }
  return *copy;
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
  // A render texture that no camera has drawn into yet must show nothing.
  const Bitmap blank = texture.HasPixels() ? Bitmap() : Bitmap(size.x, size.y);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.Pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GpuTexture::SendRows(const Bitmap& pixels, int fromRow, int toRow) {
  // The rows go in bands through one buffer, so that a large texture costs no copy of its own size.
  constexpr size_t kBandPixels = 64 * 1024;
  const size_t width = pixels.Width();
  if (width == 0) return;
  const int bandRows = static_cast<int>(std::max<size_t>(1, kBandPixels / width));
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
  }
}

void GpuTexture::Bind(Texture& texture, TextureWrap wrap) {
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
