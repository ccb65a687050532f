/*
 * Wraps the raw OpenGL ES calls: it makes and deletes context objects by their kind, builds
 * programs from two shader sources, and sets up attributes, draws and pixel boxes. The calls act
 * on the current context and on whatever is bound in it, so a context must exist first and callers
 * bind their buffers and vertex arrays beforehand. A shader or program that fails to build ends in
 * an exception that carries the driver's log.
 */
#include "engine/render/internal/gl.h"

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {
namespace {

constexpr size_t kLogLength = 1024;

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Adds the version line itself, which must come first in the source, so the bodies and defines
// must not hold one.
void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  // Runs on a throw too. Once the shader is attached, the deletion only takes effect when the
  // program lets go of it.
  const ScopeGuard release([&] { glDeleteShader(shader); });
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, kLogLength> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
  }
  glAttachShader(program, shader);
}

glm::ivec4 WholePixels(const Rect& rect) {
  const glm::ivec2 min(RoundToInt(rect.min.x), RoundToInt(rect.min.y));
  const Vector2 size = glm::max(glm::round(rect.Max()) - Vector2(min), 0.0f);
  return {min, RoundToInt(size.x), RoundToInt(size.y)};
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
}

GlObject::~GlObject() {
  // After `ForgetAll` the same number may name a new object in the next context, which must not be
  // deleted here.
  if (!IsAlive()) return;
  switch (kind) {
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
  AttachShader(program, GL_VERTEX_SHADER, defines, vertexSource);
  AttachShader(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, kLogLength> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  // The member `program` is complete by now, so throwing from here still deletes it.
  throw std::runtime_error(fmt::format("Two shaders do not link: {}", log.data()));
}

void SetAttribute(GLuint location, GLint parts, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // The offset counts from the start of the bound array buffer, and the bound vertex array records
  // both.
  glVertexAttribPointer(location, parts, type, type != GL_FLOAT, static_cast<GLsizei>(stride), AsOffset(offset));
}

void DrawIndexed(uint32_t firstIndex, uint32_t indexCount, size_t copies) {
  // GL wants the start in bytes: first index 6 becomes offset 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          AsOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(copies));
}

void SetCapability(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void SetViewport(const Rect& pixels) {
  const glm::ivec4 box = WholePixels(pixels);
  glViewport(box.x, box.y, box.z, box.w);
}

void SetScissor(const Rect& pixels) {
  const glm::ivec4 box = WholePixels(pixels);
  glScissor(box.x, box.y, box.z, box.w);
}

}  // namespace tarvil::inline engine
