#pragma once

#include <cstdint>

#include "engine/ui/canvas/ui_component.h"

namespace tarvil::inline engine {

/// The root of an interface. It covers the window, scaled so that the reference resolution just fits in it.
/// A canvas under another keeps its own rectangle. Given an order, it adds that to the outer one's and escapes the
/// clipping above it; with none it is drawn in its place, like any object.
class Canvas final : public UiComponent {
 public:
  /// Brings every pending layout up to date at once.
  static void ForceUpdate();

  /// Window pixels to a canvas unit.
  float GetScaleFactor() const;
  int32_t GetSortingOrder() const { return order; }
  void SetSortingOrder(int32_t value) { order = value; }
  int32_t TotalOrder() const;
  Handle<Canvas> Outer() const;
  bool IsDrawnInPlace() const { return order == 0 && !coversScreen; }
  void FitToScreen();

  void Affect(Inherited& state) const override;

  /// Higher is in front, across all scenes; of equal ones, that of the scene loaded later.
  int32_t order = 0;
  Vector2 referenceResolution{1280, 720};

 private:
  void OnCreate() override { FitToScreen(); }
  void OnEnable() override;
  void OnDisable() override;

  bool coversScreen = false;
};

/// Fades a subtree, or takes it out of input.
class CanvasGroup final : public UiComponent {
 public:
  float GetAlpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  void SetInteractable(bool value) { interactable = value; }
  void SetBlocksInput(bool value) { blocksInput = value; }

  void Affect(Inherited& state) const override;

  float alpha = 1;
  /// False disables the controls inside.
  bool interactable = true;
  /// False lets the pointer through.
  bool blocksInput = true;
};

/// Clips its object and those under it to the rectangle, for drawing and for input.
class RectMask final : public UiComponent {
 public:
  void Affect(Inherited& state) const override;
};

}  // namespace tarvil::inline engine
