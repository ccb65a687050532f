#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/painter.h"

namespace tarvil::inline engine {

/// The enabled canvases of all scenes: keeps them laid out, walks them in drawing order, and hands them to the
/// renderer.
class CanvasSystem final : public WorldSystem {
 public:
  /// Below this opacity nothing shows.
  static constexpr float kInvisible = 1.0f / 255;

  CanvasSystem();
  static CanvasSystem& Get() { return World::System<CanvasSystem>(); }

  /// With the effect of the object's own components.
  static Inherited InheritedBy(const SceneObject& object);

  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  void Update();

  /// Calls `visit(UiComponent&, const Inherited&)` for each enabled component, from the back to the front. It must
  /// change no hierarchy.
  void Walk(const auto& visit) {
    for (const Layer& layer : SortedLayers()) Walk(*layer.canvas, visit);
  }

  void OnPhase(FramePhase phase) override;

 private:
  struct Layer {
    Handle<Canvas> canvas;
    int64_t serial = 0;
    std::tuple<int32_t, int, int, int64_t> rank;
  };

  static void Affect(RectTransform& rect, Inherited& state);
  static bool IsLeftOutOfParent(RectTransform& rect);

  static void Walk(Canvas& canvas, const auto& visit) {
    if (!canvas.IsDrawnInPlace()) Walk(*canvas.GetRectTransform(), InheritedBy(*canvas.sceneObject), visit);
  }
  static void Walk(RectTransform& rect, const Inherited& state, const auto& visit) {
    for (const auto& part : rect.Parts()) {
      if (part && part->IsEnabled()) visit(*part, state);
    }
    for (const auto& child : rect.sceneObject->ChildSpan()) {
      RectTransform* childRect = child->IsActiveSelf() ? RectTransform::Find(*child) : nullptr;
      if (!childRect || IsLeftOutOfParent(*childRect)) continue;
      Inherited childState = state;
      Affect(*childRect, childState);
      Walk(*childRect, childState, visit);
    }
  }

  const std::vector<Layer>& SortedLayers();
  void Fill(OverlayBatch* batch);
  void PaintAll();

  std::vector<Layer> layers;
  int64_t lastSerial = 0;
  Painter painter;
};

}  // namespace tarvil::inline engine
