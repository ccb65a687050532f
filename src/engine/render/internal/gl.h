#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/base/math/color.h"
#include "engine/base/math/math.h"

namespace tarvil::inline engine {

/// Owns one object of the graphics context. Assets can outlive a context; their objects then count as gone.
class GlObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  static void ForgetAll() { ++currentContext; }

  bool IsAlive() const { return context == currentContext; }
  operator GLuint() const { return name; }

 private:
  static inline int currentContext = 0;

  Kind kind;
  GLuint name = 0;
  int context = currentContext;
};

/// A pair of shaders. Every colour that they put out has its alpha multiplied in.
class GlProgram {
 public:
  /// `defines` goes in front of both sources. Throws `std::runtime_error` with the compiler's words.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

  void Use() const { glUseProgram(program); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

 private:
  GlObject program{GlObject::Kind::Program};
};

/// A buffer that is filled anew for each use.
template <class T>
void Stream(GLenum target, const GlObject& buffer, std::span<const T> items) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

/// Describes one field of the vertices in the bound buffer. Bytes read as 0..1.
void SetAttribute(GLuint location, GLint parts, GLenum type, size_t stride, size_t offset);
void DrawIndexed(uint32_t firstIndex, uint32_t indexCount, size_t copies = 1);
void SetCapability(GLenum capability, bool enabled);
void SetViewport(const Rect& pixels);
void SetScissor(const Rect& pixels);

inline void SetUniform(GLint at, Vector3 value) { glUniform3f(at, value.x, value.y, value.z); }
inline void SetUniform(GLint at, Vector4 value) { glUniform4f(at, value.x, value.y, value.z, value.w); }
inline void SetUniform(GLint at, Color value) { glUniform4f(at, value.r, value.g, value.b, value.a); }
inline void SetUniform(GLint at, const glm::mat3& value) { glUniformMatrix3fv(at, 1, GL_FALSE, &value[0].x); }
inline void SetUniform(GLint at, const Matrix4& value) { glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x); }

}  // namespace tarvil::inline engine
