#pragma once

#include <array>
#include <optional>

#include "engine/render/internal/gl.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace tarvil::inline engine {

/// Turns materials into the device's state. Light is worked out at the corners, which is exact for flat faces and
/// leaves a pixel no more than a texture read and the haze.
class SurfaceShader {
 public:
  struct View {
    Matrix4 worldToClip;
    Vector3 eye;
    /// Unset without haze.
    Handle<Environment> haze;
  };

  /// What is drawn next: one mesh, several copies of one at once, or an effect's triangles.
  enum class Subject { Mesh, Copies, Effect };
  static constexpr size_t kMostCopies = 16;

  static bool IsMirrored(const Matrix4& localToWorld) { return glm::determinant(glm::mat3(localToWorld)) < 0; }

  void Begin(const View& newView);
  /// `light` may be null, for the default one.
  void Apply(const Material& material, const Light* light, Subject subject);
  /// One for each copy. All of them are mirrored, or none.
  void Place(std::span<const Matrix4> localToWorld) const;

 private:
  struct Program : GlProgram {
    Program(bool isTextured, size_t copies);

    GLint worldToClip = Uniform("worldToClip");
    GLint localToWorld = Uniform("localToWorld");
    GLint normalToWorld = Uniform("normalToWorld");
    GLint eye = Uniform("eye");
    GLint toSun = Uniform("toSun");
    GLint sun = Uniform("sun");
    GLint ambient = Uniform("ambient");
    GLint baseColor = Uniform("baseColor");
    GLint rim = Uniform("rim");
    GLint switches = Uniform("switches");
    GLint uvTransform = Uniform("uvTransform");
    GLint hazeRange = Uniform("hazeRange");
    GLint hazeColor = Uniform("hazeColor");
  };

  void ApplyLight(const Light* light) const;
  void ApplyHaze(const Material& material) const;
  /// Made on its first use: each costs the rasteriser about a MiB, and a screen such as the menu uses only some.
  const Program& ProgramFor(bool isTextured, bool isCopies);
  /// Leaves the program in use, with the view's camera.
  void ApplyView(const Program& program) const;

  /// By `2 * isCopies + isTextured`.
  std::array<std::optional<Program>, 4> programs;
  View view;
  const Program* current = nullptr;
  const Material* appliedMaterial = nullptr;
  const Light* appliedLight = nullptr;
  Subject appliedSubject = Subject::Mesh;
};

}  // namespace tarvil::inline engine
