/*
 * Draws the interface's triangles between and over the cameras' pictures, and finds out beforehand
 * which textures need their smaller levels. Begin sends the whole batch to the device once and
 * keeps a view of its draws; each DrawBelow then takes draws off the front of that view. The view
 * owns nothing, so the batch's draws must stay alive and in rising order until the last DrawBelow.
 */
#include "engine/render/internal/overlay_pass.h"

#include "engine/render/internal/gpu_copies.h"
#include "engine/render/screen.h"

namespace tarvil::inline engine {
namespace {

// Positions come in pixels and leave in clip space: with a screen 800 wide, x = 400 becomes 400 *
// 2 / 800 - 1 = 0.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 pixelSize;
out vec2 at;
out vec4 tint;
void main() {
  at = uv;
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
out vec4 result;
void main() {
#ifdef TEXTURED
  result = texture(picture, at) * tint;
#else
  result = tint;
#endif
})";

/// Below this many pixels to a pixel of the picture it counts as smaller; rounding leaves a picture drawn at its size
/// a hair off one.
constexpr float kLeastFullScale = 0.999f;
/// UV spans smaller than this, in pixels of the picture, show a single point of it.
constexpr float kPointSpan = 1e-6f;

}  // namespace

bool ShowsSmaller(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c, Vector2 pictureSize) {
  const glm::mat2 onScreen(b.position - a.position, c.position - a.position);
  const glm::mat2 inPicture((b.uv - a.uv) * pictureSize, (c.uv - a.uv) * pictureSize);
  // Without area in the picture there is no inverse to take below.
  if (std::abs(glm::determinant(inPicture)) < kPointSpan) return false;
  // The map from the picture's pixels to the screen's; its smaller singular value is the scale along the direction
  // that it shrinks most.
  const glm::mat2 map = onScreen * glm::inverse(inPicture);
  // A picture of 100 by 100 drawn 100 wide and 50 high gives squares 1.25 and determinant 0.5, so
  // least is (1.25 - 0.75) / 2 = 0.25, the square of the scale 0.5.
  const float squares = glm::dot(map[0], map[0]) + glm::dot(map[1], map[1]);
  const float determinant = glm::determinant(map);
  // Under an even scale the difference is zero, and rounding could push it below; the root would
  // then be NaN.
  const float least = (squares - std::sqrt(std::max(squares * squares - 4 * determinant * determinant, 0.0f))) / 2;
  return least < kLeastFullScale * kLeastFullScale;
}

void OverlayPass::NoteSmallerPictures(const OverlayBatch& batch) {
  const auto vertices = batch.Vertices();
  const auto indices = batch.Indices();
  for (const OverlayBatch::Draw& draw : batch.Draws()) {
    // One shrunken triangle is enough, so a picture noted before needs no further look.
    if (!draw.texture || !draw.texture->mipmaps || GpuTexture::IsNotedSmaller(*draw.texture)) continue;
    const Vector2 size = draw.texture->Size();
    for (uint32_t corner = draw.firstIndex; corner + 3 <= draw.firstIndex + draw.indexCount; corner += 3) {
      if (ShowsSmaller(vertices[indices[corner]], vertices[indices[corner + 1]], vertices[indices[corner + 2]], size)) {
        GpuTexture::NoteDrawnSmaller(*draw.texture);
        break;
      }
    }
  }
}

OverlayPass::Program::Program(std::string_view defines) : GlProgram(kVertexShader, kFragmentShader, defines) {}

OverlayPass::OverlayPass(FrameStats& stats) : stats(stats), plain(""), textured("#define TEXTURED") {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  SetAttribute(0, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::Begin(const OverlayBatch& batch) {
  pending = batch.Draws();
  if (pending.empty()) return;
  // The vertex array keeps the index buffer's binding, so it has to be bound before the indices
  // are sent.
  glBindVertexArray(vertexArray);
  Stream(GL_ARRAY_BUFFER, vertices, batch.Vertices());
  Stream(GL_ELEMENT_ARRAY_BUFFER, indices, batch.Indices());
  // Uniforms belong to a program, so both need the size.
  for (const Program* program : {&plain, &textured}) {
    program->Use();
    glUniform2f(program->pixelSize, 2 / Screen::Size().x, 2 / Screen::Size().y);
  }
}

void OverlayPass::DrawBelow(int64_t order) {
  SetViewport({{}, Screen::Size()});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(vertexArray);
  // With orders 1, 1 and 3, DrawBelow(3) draws two and leaves the third for a later call.
  for (; !pending.empty() && pending.front().order < order; pending = pending.subspan(1)) {
    const OverlayBatch::Draw& draw = pending.front();
    (draw.texture ? textured : plain).Use();
    if (draw.texture) GpuTexture::BindShown(*draw.texture);
    SetCapability(GL_SCISSOR_TEST, draw.clip.has_value());
    if (draw.clip) SetScissor(*draw.clip);
    DrawIndexed(draw.firstIndex, draw.indexCount);
    stats.CountDraw(draw.indexCount);
  }
  // A clip left on would also cut whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace tarvil::inline engine
