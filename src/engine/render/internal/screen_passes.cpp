/*
 * Covers the viewport with a single triangle, either to paint a sky with drifting clouds or to
 * show a camera's picture with its colour effects. Both passes share the covering vertex shader,
 * which works out its corners without any vertex buffer. What a pass needs is built in its first
 * Draw and kept for later ones. Neither puts back the device state it changes, so whatever draws
 * next has to set its own.
 */
#include "engine/render/internal/screen_passes.h"

#include <random>

#include "engine/async/time.h"
#include "engine/render/internal/gpu_copies.h"

namespace tarvil::inline engine {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), which encloses the whole clip square.
// A depth of 1 lies on the far plane, behind all that is solid.
constexpr std::string_view kCoveringShader = R"(
out vec2 at;
void main() {
  at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(at, 1.0, 1.0);
})";

// The horizon's share is 1 at height 0 and falls to 1/17 straight up. Adding 0.12 keeps the cloud
// plane's division finite at the horizon, where the cover fades to nothing anyway.
constexpr std::string_view kSkyShader = R"(
uniform mat3 toDirection;
uniform vec4 zenith;
uniform vec4 horizon;
uniform vec2 cloud;  // The noise at which a cloud begins, and how far the wind has carried them.
uniform sampler2D noise;
in vec2 at;
out vec4 result;
void main() {
  vec3 direction = normalize(toDirection * vec3(at, 1.0));
  float height = max(direction.y, 0.0);
  vec3 sky = mix(zenith.rgb, horizon.rgb, 1.0 / (1.0 + height * (2.0 + height * 14.0)));
  vec2 overhead = direction.xz * (0.34 / (height + 0.12)) + vec2(cloud.y, 0.0);
  float density = texture(noise, overhead).r - cloud.x;
  float cover = smoothstep(0.0, 0.2, density) * min(height * 9.0, 0.85);
  result = vec4(mix(sky, mix(vec3(1.0), horizon.rgb, 0.2 + density * 1.6), cover), 1.0);
})";

// The min stops at the centre of the last used pixel, so that filtering never mixes in the unused
// rest of the texture.
constexpr std::string_view kCompositeShader = R"(
uniform sampler2D picture;
uniform vec4 extent;  // Of the picture in the texture, and of the centre of its last pixel.
uniform vec2 effect;  // Aberration and saturation.
uniform vec4 tint;
in vec2 at;
out vec4 result;
vec4 Sample(vec2 point) { return texture(picture, min((point * 0.5 + 0.5) * extent.xy, extent.zw)); }
void main() {
  vec4 color = Sample(at);
#ifdef FRINGED
  color.r = Sample(at * (1.0 - effect.x)).r;
  color.b = Sample(at * (1.0 + effect.x)).b;
#endif
  result = vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, effect.y) * tint.rgb, color.a);
})";

// One whole tile passes in about 833 seconds.
constexpr double kCloudTilesPerSecond = 0.0012;
constexpr int kNoiseSide = 128;

/// Adds smooth bumps, `cells` across, that tile.
void AddOctave(std::vector<float>& heights, int cells, float weight) {
  // Seeded by the cell count, so the clouds are the same on every run.
  std::minstd_rand generator(cells);
  std::vector<float> lattice(static_cast<size_t>(cells) * cells);
  for (float& value : lattice) value = std::uniform_real_distribution<float>()(generator);
  // The remainder makes the edges meet: with 4 cells, pixel 127 lies between columns 3 and 4, and
  // 4 reads column 0.
  const auto at = [&](int x, int y) { return lattice[y % cells * cells + x % cells]; };
  // `cells` must divide kNoiseSide, or the last cell is cut short and the tile shows a seam.
  const int step = kNoiseSide / cells;
  const auto ease = [&](int pixel) { return glm::smoothstep(0.0f, 1.0f * step, 1.0f * (pixel % step)); };
  for (int y = 0; y < kNoiseSide; ++y) {
    for (int x = 0; x < kNoiseSide; ++x) {
      const auto along = [&](int row) { return Lerp(at(x / step, row), at(x / step + 1, row), ease(x)); };
      heights[y * kNoiseSide + x] += weight * Lerp(along(y / step), along(y / step + 1), ease(y));
    }
  }
}

Bitmap CloudNoise() {
  std::vector<float> heights(size_t{kNoiseSide} * kNoiseSide);
  // The weights add up to 1, which keeps the heights between 0 and 1.
  for (const auto& [cells, weight] : {std::pair{4, 0.45f}, {8, 0.3f}, {16, 0.16f}, {32, 0.09f}}) {
    AddOctave(heights, cells, weight);
  }
  Bitmap noise(kNoiseSide, kNoiseSide);
  std::ranges::transform(heights, noise.Pixels().begin(), [](float height) { return Color32::Of({height}); });
  return noise;
}

void DrawCoveringTriangle(const GlObject& vertexArray) {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

void SkyPass::Draw(const Camera& camera, const Environment& environment) {
  if (!cloudNoise) cloudNoise.emplace(CloudNoise());
  if (!program) program.emplace(kCoveringShader, kSkyShader);
  const Matrix4 projection = camera.Projection();
  const Matrix4 turn = glm::mat4_cast(camera.sceneObject->GetRotation());
  program->Use();
  // Undoes the projection's scale, then turns with the camera: where projection[1][1] is 2, the
  // top edge points half a unit up for each unit ahead. The camera's place plays no part.
  SetUniform(program->Uniform("toDirection"),
             glm::mat3(glm::scale(turn, {1 / projection[0][0], 1 / projection[1][1], 1})));
  SetUniform(program->Uniform("zenith"), environment.zenith);
  SetUniform(program->Uniform("horizon"), environment.horizon);
  // Clouds of 0 set the threshold at 0.8 and clouds of 1 at 0.15. The drift wraps after a whole
  // tile, which the repeating noise hides, and so stays small enough for a float to be exact.
  glUniform2f(program->Uniform("cloud"), Lerp(0.8f, 0.15f, environment.clouds),
              static_cast<float>(std::fmod(Time::Now() * kCloudTilesPerSecond, 1)));
  GpuTexture::Bind(*cloudNoise, TextureWrap::Repeat);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  DrawCoveringTriangle(noVertices);
}

void CompositePass::Draw(Texture& picture, Vector2 used, const Handle<PostEffect>& effect, bool blend) {
  // Only a picture with aberration pays for the two further texture reads.
  const bool isFringed = effect && effect->aberration != 0;
  std::optional<GlProgram>& made = isFringed ? fringed : plain;
  if (!made) made.emplace(kCoveringShader, kCompositeShader, isFringed ? "#define FRINGED" : "");
  const GlProgram& program = *made;
  program.Use();
  // For 100 by 50 used pixels in a texture of 200 by 100, this is (0.5, 0.5) and (0.4975, 0.495).
  SetUniform(program.Uniform("extent"), Vector4(used / picture.Size(), (used - 0.5f) / picture.Size()));
  // `at` runs from -1 to 1, two units across, so doubling makes the aberration the shift at the
  // edge as a share of the picture's width. Without an effect, 0 and 1 leave the colours alone.
  glUniform2f(program.Uniform("effect"), effect ? 2 * effect->aberration : 0, effect ? effect->saturation : 1);
  SetUniform(program.Uniform("tint"), effect ? effect->tint : Color());
  GpuTexture::Bind(picture, TextureWrap::Clamp);
  glDisable(GL_DEPTH_TEST);
  SetCapability(GL_BLEND, blend);
  DrawCoveringTriangle(noVertices);
}

}  // namespace tarvil::inline engine
