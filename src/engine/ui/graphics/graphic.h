#pragma once

#include <cstdint>

#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace tarvil::inline engine {

/// Something drawn in a rectangle. A plain `Graphic` draws nothing and still catches the pointer.
class Graphic : public UiComponent {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { ChangeLook(color, value); }
  float GetAlpha() const { return color.a; }
  void SetAlpha(float value) { SetColor(color.WithAlpha(value)); }

  void Paint(Painter& painter, const Inherited& state) override;
  bool CatchesPointerAt(Vector2 screenPoint) const override;
  void OnRectChanged() override { MarkLookDirty(); }

  /// Whether it stops the pointer. Pictures do by default; texts, icons and lines do not.
  bool blocksInput = true;

 protected:
  virtual void BuildMesh(UiMesh& /*mesh*/, const Rect& /*rect*/) {}
  /// Whether corners may be moved to whole pixels, for crisp edges.
  virtual bool SnapsToPixels() const { return true; }

  void MarkLookDirty() { isMeshStale = true; }
  template <class T>
  void ChangeLook(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) MarkLookDirty();
  }

 private:
  Color color;
  UiMesh builtMesh;
  Rect meshBounds;
  uint32_t atlasGeneration = 0;
  bool isMeshStale = true;
};

}  // namespace tarvil::inline engine
