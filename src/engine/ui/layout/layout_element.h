#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace tarvil::inline engine {

/// Overrules what an object asks of a layout group or fitter. A negative length is no wish.
class LayoutElement final : public UiComponent {
 public:
  float GetMinWidth() const { return width.min; }
  float GetMinHeight() const { return height.min; }
  float GetPreferredWidth() const { return width.preferred; }
  float GetPreferredHeight() const { return height.preferred; }
  float GetFlexibleWidth() const { return width.flexible; }
  float GetFlexibleHeight() const { return height.flexible; }
  /// A limit on what the content may ask for.
  float GetMaxWidth() const { return max.x; }
  float GetMaxHeight() const { return max.y; }
  bool IsIgnoreLayout() const { return ignoreLayout; }

  void SetMinWidth(float value) { ChangeLayout(width.min, value); }
  void SetMinHeight(float value) { ChangeLayout(height.min, value); }
  void SetPreferredWidth(float value) { ChangeLayout(width.preferred, value); }
  void SetPreferredHeight(float value) { ChangeLayout(height.preferred, value); }
  void SetFlexibleWidth(float value) { ChangeLayout(width.flexible, value); }
  void SetFlexibleHeight(float value) { ChangeLayout(height.flexible, value); }
  void SetMaxWidth(float value) { ChangeLayout(max.x, value); }
  void SetMaxHeight(float value) { ChangeLayout(max.y, value); }
  /// The parent's group then leaves the object to its anchors.
  void SetIgnoreLayout(bool value) { ChangeLayout(ignoreLayout, value); }

  void Overrule(Axis axis, LayoutWish& wish) const;

 private:
  LayoutWish width;
  LayoutWish height;
  Vector2 max{-1};
  bool ignoreLayout = false;
};

/// Gives its object the size that the content prefers.
class SizeFitter final : public UiComponent {
 public:
  bool Fits(Axis axis) const { return axis == kHorizontal ? width : height; }

  void ArrangeSelf(Axis axis) override;
  void OnRectChanged() override { MarkLayoutDirty(); }

  bool width = false;
  bool height = false;
};

/// Keeps its object at a ratio of width to height, as large as fits in the parent or as small as covers it.
class AspectFitter final : public UiComponent {
 public:
  float GetRatio() const { return ratio; }
  void SetRatio(float value) { ChangeLayout(ratio, value); }

  void ArrangeSelf(Axis axis) override;
  void OnRectChanged() override { MarkLayoutDirty(); }

  bool cover = false;

 private:
  float ratio = 1;
};

}  // namespace tarvil::inline engine
