#pragma once

#include <optional>

#include "engine/render/internal/gl.h"
#include "engine/render/mesh.h"

namespace tarvil::inline engine {

/// A texture on the device, with its alpha multiplied in so that filtering leaves no dark fringes.
class GpuTexture : public GpuCopy {
 public:
  /// Sends what has changed, and binds it for sampling.
  static void Bind(Texture& texture, TextureWrap wrap);
  /// Makes it the framebuffer, with a depth buffer.
  static void DrawInto(RenderTexture& texture);
  /// Sends the changes of the textures that are on the device. Before a frame's first draw no draw of the frame reads
  /// them, so a renderer that works behind the calls need not finish those draws first.
  static void SendChanges();

 private:
  static GpuTexture& Refreshed(Texture& texture);
  void Allocate(const Texture& texture);
  static void SendRows(const Bitmap& pixels, int fromRow, int toRow);

  GlObject name{GlObject::Kind::Texture};
  std::optional<GlObject> framebuffer;
  std::optional<GlObject> depth;
  glm::ivec2 size{0};
  std::optional<TextureWrap> wrap;
};

class GpuMesh : public GpuCopy {
 public:
  explicit GpuMesh(const Mesh& mesh);

  static void Bind(Mesh& mesh);
  /// Describes the `MeshVertex` items of the bound buffer to the bound vertex array.
  static void DescribeVertices();

 private:
  GlObject vertexArray{GlObject::Kind::VertexArray};
  GlObject vertices{GlObject::Kind::Buffer};
  GlObject indices{GlObject::Kind::Buffer};
};

}  // namespace tarvil::inline engine
