#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/internal/gl.h"
#include "engine/render/mesh.h"

namespace tarvil::inline engine {

/// The size of the next smaller level of a picture with mipmaps.
glm::ivec2 MipmapLevelSize(glm::ivec2 size);
/// One row of the next smaller level from two rows of this one; a pixel past the end stands for the last.
void HalveRow(std::span<const Color32> above, std::span<const Color32> below, std::span<Color32> halved);

/// A texture on the device, with its alpha multiplied in so that filtering leaves no dark fringes.
class GpuTexture : public GpuCopy {
 public:
  ~GpuTexture() override;

  /// Sends what has changed, and binds it for sampling.
  static void Bind(Texture& texture, TextureWrap wrap);
  /// The same for a picture of the interface, which lets go of its copy once it has not been drawn for a while.
  static void BindShown(Texture& texture);
  /// Notes that the interface draws the picture smaller than its size, so that its smaller levels go with it.
  static void NoteDrawnSmaller(Texture& texture);
  static bool IsNotedSmaller(const Texture& texture);
  /// Lets go of the copies of the interface's pictures that have not been drawn for a while and can be read again
  /// from their files: those of screens that are out of sight, such as the cover of a move between scenes.
  static void LetGoOfUnseen();
  /// Makes it the framebuffer, with a depth buffer.
  static void DrawInto(RenderTexture& texture);
  /// Sends the changes of the textures that are on the device. Before a frame's first draw no draw of the frame reads
  /// them, so a renderer that works behind the calls need not finish those draws first.
  static void SendChanges();
  static bool IsCurrent(const Texture& texture);
  /// The levels of its copy on the device: more than one with its smaller levels, none when it is not there.
  static int LevelsOf(const Texture& texture);
  /// Sends those that are not on the device yet or have changed, and leaves only those in the list.
  static void Send(std::vector<Texture*>& textures);

 private:
  static GpuTexture& Refreshed(Texture& texture);
  static void BindWrapped(Texture& texture, TextureWrap wrap);
  static bool WantsLevels(const Texture& texture);
  static bool IsCurrentSize(const GpuTexture* copy, const Texture& texture);
  void Allocate(const Texture& texture);
  /// Each band of rows as it went, with its alpha multiplied in: first row, count, pixels.
  using BandSent = std::function<void(int, int, std::span<const Color32>)>;
  static void SendRows(const Bitmap& pixels, int fromRow, int toRow, const BandSent& sent = {});
  /// Only the alpha, for a texture of coverage: the regions that wait, or the rows of the pixels it was given whole.
  static void SendCoverage(Texture& texture, int fromRow, int toRow);
  /// All of it, and every smaller level down to a single pixel, into storage made for them all.
  static void SendWithMipmaps(const Bitmap& pixels);

  GlObject name{GlObject::Kind::Texture};
  std::optional<GlObject> framebuffer;
  std::optional<GlObject> depth;
  glm::ivec2 size{0};
  /// More than one for a picture with mipmaps.
  int levels = 1;
  bool isCoverage = false;
  std::optional<TextureWrap> wrap;
  /// For a picture of the interface: whose copy it is, and when it was last drawn, by the unscaled clock.
  Texture* shown = nullptr;
  double drawnAt = 0;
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
