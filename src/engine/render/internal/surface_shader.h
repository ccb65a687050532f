#pragma once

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

  SurfaceShader();

  void Begin(const View& newView);
  /// `light` may be null, for the default one.
  void Apply(const Material& material, const Light* light, bool isEffect);
  void Place(const Matrix4& localToWorld) const;

 private:
  struct Program : GlProgram {
    explicit Program(std::string_view defines);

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

  Program plain;
  Program textured;
  View view;
  const Program* current = nullptr;
  const Material* appliedMaterial = nullptr;
  const Light* appliedLight = nullptr;
  bool appliedToEffect = false;
};

}  // namespace tarvil::inline engine
