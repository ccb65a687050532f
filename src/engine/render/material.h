#pragma once

#include "engine/render/texture.h"

namespace tarvil::inline engine {

enum class Shader { Lit, Unlit };
enum class Blending { Opaque, Alpha, Additive };

/// How a surface looks: its colour, its texture and its vertex colours multiplied, then lit and hazed.
class Material : public Asset {
 public:
  /// A material of its own with the same values.
  Ref<Material> Copy() const;

  /// On a mesh, it takes the place only of the mesh's own material of this name. Left empty, it covers the whole mesh.
  String replaces;
  Shader shader = Shader::Lit;
  Blending blending = Blending::Opaque;
  Color color;
  Ref<Texture> texture;
  Vector2 textureOffset;
  Vector2 textureScale{1};
  /// Added where the surface turns away from the viewer.
  Color rim = Color::Black();
  /// The strength of the sun's glint, 0..1.
  float gloss = 0.08f;
  bool vertexColors = true;
  bool fog = true;
  bool doubleSided = false;
};

}  // namespace tarvil::inline engine
