#pragma once

#include <utility>

#include "engine/base/math/color.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::inline engine {

class Painter;

/// What an object takes over from those above it.
struct Inherited {
  Color tint;
  /// In window pixels.
  Rect clip{Vector2(-1e6f), Vector2(2e6f)};
  /// Pixels to a canvas unit.
  float canvasScale = 1;
  bool catchesPointer = true;
  bool interactable = true;
};

/// The lengths that something asks for along one axis. A negative one is no wish.
struct LayoutWish {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
};

/// A component with a part in layout, drawing or hit testing. Its object gets a rectangle if it has none.
/// A derived class that overrides a protected hook calls the base's.
class UiComponent : public Component {
 public:
  Handle<RectTransform> GetRectTransform() const;

  // The toolkit calls these on enabled components.

  /// Changes what this object and those under it inherit.
  virtual void Affect(Inherited& /*state*/) const {}
  virtual void Paint(Painter& /*painter*/, const Inherited& /*state*/) {}
  virtual bool CatchesPointerAt(Vector2 /*screenPoint*/) const { return false; }
  virtual LayoutWish MeasureContent(Axis /*axis*/) { return {}; }
  virtual bool ArrangesChildren() const { return false; }
  /// Sizes its own object; then `ArrangeChildren` runs. All widths are settled before any height.
  virtual void ArrangeSelf(Axis /*axis*/) {}
  virtual void ArrangeChildren(Axis /*axis*/) {}
  /// The size or the pivot has changed. This one comes whatever the component's state.
  virtual void OnRectChanged() {}

 protected:
  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override { MarkLayoutDirty(); }

  void MarkLayoutDirty() const;
  /// False in a template, and while its fields are being read or copied.
  bool IsInScene() const { return static_cast<bool>(sceneObject->GetScene()); }
  /// Stores the value and tells whether it is a new one.
  template <class T>
  static bool Change(T& field, std::type_identity_t<T> value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
  }
  template <class T>
  void ChangeLayout(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) MarkLayoutDirty();
  }

 private:
  mutable Handle<RectTransform> ownRect;
};

}  // namespace tarvil::inline engine
