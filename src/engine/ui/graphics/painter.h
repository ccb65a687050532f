#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/canvas/geometry.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace tarvil::inline engine {

/// Gathers a frame's meshes into few draw calls: a mesh joins an earlier call with the same texture whenever nothing
/// that it must cover lies in between.
class Painter {
 public:
  struct Stroke {
    PlaneTransform plane;
    /// In window pixels, like `clip`.
    Rect bounds;
    Rect clip;
    Color tint;
    bool snapsToPixels = false;
  };

  void Clear();
  void SetOrder(int value) { order = value; }
  void Add(const UiMesh& mesh, const Stroke& stroke);
  void Submit(OverlayBatch& batch) const;

 private:
  struct Call {
    int order = 0;
    Ref<Texture> texture;
    Rect clip;
    /// What its meshes cover, each as shown, so that a mesh that lies between two of them does not keep a later one
    /// from joining.
    std::vector<Rect> areas;
    std::vector<OverlayVertex> corners;

    bool Covers(const Rect& area) const;
  };

  Call& CallFor(const Ref<Texture>& texture, const Stroke& stroke);

  /// Those from `used` on are kept for their memory.
  std::vector<Call> calls;
  size_t used = 0;
  int order = 0;
};

}  // namespace tarvil::inline engine
