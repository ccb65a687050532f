#include "engine/ui/canvas/ui_component.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(UiComponent, Component) {}

Handle<RectTransform> UiComponent::GetRectTransform() const {
  if (!ownRect) ownRect = RectTransform::Of(sceneObject);
  return ownRect;
}

void UiComponent::OnAttached() {
  if (RectTransform* rect = RectTransform::Find(*sceneObject)) rect->ForgetParts();
}

void UiComponent::OnEnable() { GetRectTransform()->MarkLayoutDirty(); }

// Adds no rectangle: while a tree is being read or copied, the object's own may be yet to come.
void UiComponent::MarkLayoutDirty() const {
  if (RectTransform* rect = sceneObject ? RectTransform::Find(*sceneObject) : nullptr) rect->MarkLayoutDirty();
}

}  // namespace tarvil::inline engine
