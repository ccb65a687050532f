#pragma once

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace tarvil::ui {

/// Moves the vertical scroll view on its object so that one child rests on a marker, larger and brighter than the
/// others. A child needs a `CanvasGroup` to be faded.
class ScrollerFocusCenter : public Component {
 public:
  /// For a component of a child.
  class IFocusListener {
   public:
    virtual void OnFocusScroller() = 0;
    virtual void OnUnfocusScroller() = 0;

   protected:
    ~IFocusListener() = default;
  };

  Handle<SceneObject> content;
  Handle<RectTransform> selector;
  /// Times the frame's length, the share of the remaining way that is covered.
  float speedMode = 0.05f;
  Vector3 startScaleItem{1};
  Vector3 focusScaleItem{1.1f};
  float startAlpha = 0.5f;
  float focusAlpha = 1;
  Callback<Handle<SceneObject>> OnSwitchFocus;

  /// Takes these objects, or else the content's children, and shows them all without focus.
  void Init(List<Handle<SceneObject>> items = nullptr);
  /// With `force` there is no animation, and the former focus keeps its look.
  void SetTarget(Handle<SceneObject> target, bool force = false);
  // These go round at the ends.
  void OnNext();
  void OnPrevious();

  static void SetAlphaCanvasGroup(const Handle<SceneObject>& tr, float alpha);

 private:
  void OnUpdate() override;
  bool EnsureFocus();
  /// Goes that share of the way to where the content and both foci should be.
  void Approach(float share);
  Handle<ScrollView> View() const { return GetComponent<ScrollView>(); }

  List<Handle<SceneObject>> children;
  Handle<SceneObject> focusTransform;
  Handle<SceneObject> oldTransform;
  Vector3 targetPoint;
};

}  // namespace tarvil::ui
