#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace tarvil::inline engine {

struct OverlayVertex {
  /// In screen pixels, from the bottom left.
  Vector2 position;
  Vector2 uv;
  Color32 color;
};

/// The flat triangles of one frame. Neighbouring additions with the same order, texture and clip are one draw call.
class OverlayBatch {
 public:
  struct Draw {
    int order = 0;
    Ref<Texture> texture;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// What follows is drawn over every camera whose order is not greater, and under the others.
  /// Within one order, later additions lie on top.
  void SetOrder(int value) { order = value; }
  /// What follows shows only inside this rectangle of the screen.
  void SetClip(const std::optional<Rect>& value) { clip = value; }

  /// Four corners a quad, in either turning order. Without a texture only the colours show.
  void AddQuads(const Ref<Texture>& texture, std::span<const OverlayVertex> corners);
  /// `triangles` count from the first of `corners`.
  void AddTriangles(const Ref<Texture>& texture, std::span<const OverlayVertex> corners,
                    std::span<const uint32_t> triangles);

  void Clear();
  std::span<const OverlayVertex> Vertices() const { return vertices; }
  std::span<const uint32_t> Indices() const { return indices; }
  /// From the bottom one up.
  std::span<const Draw> Draws() const { return draws; }

 private:
  void Record(const Ref<Texture>& texture, size_t firstIndex);

  int order = 0;
  std::optional<Rect> clip;
  std::vector<OverlayVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Draw> draws;
};

/// Where the interface meets the renderer.
class Overlay : public WorldSystem {
 public:
  /// Empties the batch and has it filled. The renderer calls this for each picture that it draws.
  const OverlayBatch& Collect();

  Event<OverlayBatch*> filling;

 private:
  OverlayBatch batch;
};

}  // namespace tarvil::inline engine
