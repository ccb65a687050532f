/*
 * Sets up the device for drawing surfaces, with one of four programs chosen by whether there is a
 * texture and whether several copies go at once. Begin hands the camera to the programs made so
 * far and forgets the last material. Apply then picks the current program and sends the material,
 * light and haze, and Place sends the transforms into that same program, so Apply must come first.
 * Lighting happens in the vertex shader, which leaves the texture and the haze to the fragment
 * shader.
 */
#include "engine/render/internal/surface_shader.h"

#include "engine/render/internal/gpu_copies.h"

namespace tarvil::inline engine {
namespace {

// The floor of 1e-24 keeps a normal of zero length, as from a scale of zero, from dividing by
// zero. The glint is squared twice and once more where it is used, which makes an eighth power.
// Colour goes out multiplied by its alpha, while switches.z can bring the alpha alone to 0.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 worldToClip;
uniform mat4 localToWorld[COPIES];
uniform mat3 normalToWorld[COPIES];
uniform vec3 eye;
uniform vec3 toSun;
uniform vec4 sun;
uniform vec4 ambient;
uniform vec4 baseColor;
uniform vec4 rim;       // With the gloss as its last part.
uniform vec3 switches;  // 1 or 0: lit, vertex colours, covers what is behind.
uniform vec4 uvTransform;
uniform vec2 hazeRange;
out vec4 tint;
out float haze;
#ifdef TEXTURED
out vec2 at;
#endif
void main() {
#if COPIES > 1
  int copy = gl_InstanceID;
#else
  const int copy = 0;
#endif
  vec4 world = localToWorld[copy] * vec4(position, 1.0);
  gl_Position = worldToClip * world;
  haze = gl_Position.w * hazeRange.x + hazeRange.y;

  vec3 facing = normalToWorld[copy] * normal;
  facing *= inversesqrt(max(dot(facing, facing), 1e-24));
  vec3 toEye = normalize(eye - world.xyz);
  vec3 light = ambient.rgb * (0.85 + 0.15 * facing.y) + sun.rgb * max(dot(facing, toSun), 0.0);
  float glint = max(dot(facing, normalize(toSun + toEye)), 0.0);
  glint *= glint;
  glint *= glint;
  float edge = 1.0 - abs(dot(facing, toEye));

  vec4 paint = baseColor * mix(vec4(1.0), color, switches.y);
  vec3 lit = paint.rgb * light + sun.rgb * (glint * glint * rim.a);
#ifndef TEXTURED
  // Bright faces near white without reaching it, so that snow keeps its facets.
  vec3 excess = max(lit - 0.8, 0.0);
  lit -= excess * excess / (excess + 0.28);
#endif
  vec3 shaded = mix(paint.rgb, lit, switches.x);
  tint = vec4((shaded + rim.rgb * (edge * edge)) * paint.a, paint.a * switches.z);
#ifdef TEXTURED
  at = uv * uvTransform.xy + uvTransform.zw;
#endif
})";

// The haze is multiplied by the alpha like the colour it replaces, so a surface with an alpha of 0
// fades out in the haze instead of taking on its colour.
constexpr std::string_view kFragmentShader = R"(
uniform vec4 hazeColor;
in vec4 tint;
in float haze;
out vec4 result;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 at;
#endif
void main() {
  vec4 color = tint;
#ifdef TEXTURED
  color *= texture(picture, at);
#endif
  result = vec4(mix(color.rgb, hazeColor.rgb * color.a, clamp(haze, 0.0, 1.0)), color.a);
})";

const Vector3 kDefaultToSun = glm::normalize(Vector3(-0.5f, 0.7f, -0.5f));
// Keeps the slope finite when the haze ends where it starts, or before.
constexpr float kThinnestHaze = 1e-3f;

}  // namespace

SurfaceShader::Program::Program(bool isTextured, size_t copies)
    : GlProgram(kVertexShader, kFragmentShader,
                fmt::format("#define COPIES {}\n{}", copies, isTextured ? "#define TEXTURED" : "")) {}

void SurfaceShader::Begin(const View& newView) {
  view = newView;
  // Makes the next Apply send everything, even for the same material, since the haze may differ in
  // the new view.
  appliedMaterial = nullptr;
  for (const std::optional<Program>& program : programs) {
    if (program) ApplyView(*program);
  }
}

void SurfaceShader::ApplyView(const Program& program) const {
  program.Use();
  SetUniform(program.worldToClip, view.worldToClip);
  SetUniform(program.eye, view.eye);
}

const SurfaceShader::Program& SurfaceShader::ProgramFor(bool isTextured, bool isCopies) {
  // A texture drawn in copies takes slot 3. Slots are never emptied, so `current` stays valid.
  std::optional<Program>& program = programs[(isCopies ? 2 : 0) + (isTextured ? 1 : 0)];
  if (program) return *program;
  program.emplace(isTextured, isCopies ? kMostCopies : 1);
  // A program made in the middle of a view has missed Begin.
  ApplyView(*program);
  return *program;
}

void SurfaceShader::Apply(const Material& material, const Light* light, Subject subject) {
  // Compares addresses and not contents, so a change to a material or light within a view goes
  // unseen if it is applied twice running.
  if (&material == appliedMaterial && light == appliedLight && subject == appliedSubject) return;
  appliedMaterial = &material;
  appliedLight = light;
  appliedSubject = subject;

  const bool isEffect = subject == Subject::Effect;
  current = &ProgramFor(static_cast<bool>(material.texture), subject == Subject::Copies);
  current->Use();
  if (material.texture) {
    GpuTexture::Bind(*material.texture, isEffect ? material.texture->wrap : TextureWrap::Repeat);
    SetUniform(current->uvTransform, Vector4(material.textureScale, material.textureOffset));
  }
  const bool isOpaque = material.blending == Blending::Opaque;
  const bool isLit = material.shader == Shader::Lit && !isEffect;
  // The shader multiplies colour by alpha, so an opaque material with an alpha below 1 would come
  // out darker.
  SetUniform(current->baseColor, isOpaque ? material.color.WithAlpha(1) : material.color);
  SetUniform(current->rim, material.rim.WithAlpha(material.gloss));
  SetUniform(current->switches, Vector3(isLit, material.vertexColors, material.blending != Blending::Additive));
  ApplyLight(light);
  ApplyHaze(material);
  SetCapability(GL_BLEND, !isOpaque);
  SetCapability(GL_CULL_FACE, !material.doubleSided && !isEffect);
  // What blends writes no depth, so that it does not hide things behind it that are drawn later.
  glDepthMask(isOpaque);
}

void SurfaceShader::ApplyLight(const Light* light) const {
  // The light shines along its forward direction, and the shader wants the way back to it.
  SetUniform(current->toSun, light ? -light->sceneObject->Forward() : kDefaultToSun);
  SetUniform(current->sun, light ? light->color : Light::kDefaultColor);
  SetUniform(current->ambient, light ? light->ambient : Light::kDefaultAmbient);
}

void SurfaceShader::ApplyHaze(const Material& material) const {
  // A slope and offset of zero give a haze of 0 at any distance, so the colour need not be sent.
  if (!view.haze || !material.fog) return glUniform2f(current->hazeRange, 0, 0);
  // From 20 to 60 the slope is 0.025 and the offset -0.5, so a distance of 40 gets 40 * 0.025 -
  // 0.5 = 0.5.
  const float slope = 1 / std::max(view.haze->fogEnd - view.haze->fogStart, kThinnestHaze);
  glUniform2f(current->hazeRange, slope, -view.haze->fogStart * slope);
  SetUniform(current->hazeColor, view.haze->horizon);
}

void SurfaceShader::Place(std::span<const Matrix4> localToWorld) const {
  std::array<glm::mat3, kMostCopies> normalToWorld;
  // The first copy speaks for all, because the front face is set once for the whole draw. There
  // must be at least one matrix, and no more than kMostCopies.
  const bool isMirrored = IsMirrored(localToWorld.front());
  for (size_t i = 0; i < localToWorld.size(); ++i) {
    // The cofactors turn normals rightly under any scale, and exist even for a scale of zero.
    const glm::mat3 axes(localToWorld[i]);
    // Stretching x by 2 gives the factors 1, 2 and 2, which tilts slanted normals away from x as
    // the surface flattens. Their length is left to the shader.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Cofactors carry the sign of the determinant, so a mirrored mesh would have its normals point
    // inwards.
    normalToWorld.at(i) = isMirrored ? -cofactors : cofactors;
  }
  const auto count = static_cast<GLsizei>(localToWorld.size());
  glUniformMatrix4fv(current->localToWorld, count, GL_FALSE, &localToWorld[0][0].x);
  glUniformMatrix3fv(current->normalToWorld, count, GL_FALSE, &normalToWorld[0][0].x);
  // Mirroring reverses the order of a triangle's corners on screen, and culling would otherwise
  // drop the wrong side.
  glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

}  // namespace tarvil::inline engine
