#include "core/components/screen_fitting.h"

#include "engine/platform/window/display.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::inline core {

TARVIL_REFLECT(CameraSafeArea, Component) { TARVIL_FIELDS(viewRect); }
TARVIL_REFLECT(RectSafeArea, Component) { TARVIL_FIELDS(viewRect); }
TARVIL_REFLECT(SyncRenderTextureSizeOnCamera, Component) {}
TARVIL_REFLECT(SetScreenNeverSleep, Component) {}
TARVIL_REFLECT(RationFitterScale, UiComponent) { TARVIL_METHODS(SetDirty); }
TARVIL_REFLECT(RationFitterScaleAgent, UiComponent) {}

bool IsWideScreen() { return Screen::Width() > 2 * Screen::Height(); }

void CameraSafeArea::OnCreate() {
  const auto camera = GetComponent<Camera>();
  if (camera && IsWideScreen()) camera->viewport = viewRect;
}

void RectSafeArea::OnCreate() {
  if (!IsWideScreen()) return;
  const auto rect = RectTransform::Of(sceneObject);
  const auto inside = [&](Vector2 anchor) { return viewRect.min + anchor * viewRect.size; };
  rect->SetAnchors(inside(rect->GetAnchorMin()), inside(rect->GetAnchorMax()));
}

void SyncRenderTextureSizeOnCamera::OnUpdate() {
  if (screenSize == Screen::Size()) return;
  screenSize = Screen::Size();
  if (camera && camera->targetTexture) camera->targetTexture->SetSize(screenSize);
}

void SetScreenNeverSleep::OnStart() { Display::Get().keepAwake = true; }

void RationFitterScale::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  const auto rect = GetRectTransform();
  const Vector2 room = rect->GetParentRect() ? rect->GetParentRect()->GetSize() : Vector2(0);
  if (room.x == 0 || room.y == 0) return;
  const Vector2 share = room / rect->GetSize();
  sceneObject->SetLocalScale(Vector3(std::min({1.0f, share.x, share.y})));
}

void RationFitterScale::OnEnable() {
  UiComponent::OnEnable();
  if (const auto parentRect = GetRectTransform()->GetParentRect()) {
    agent = parentRect->sceneObject->AddComponent<RationFitterScaleAgent>();
    agent->RationFitterScale = this;
  }
  SetDirty();
}

void RationFitterScale::OnDisable() {
  if (agent) agent->DestroyComponent();
  UiComponent::OnDisable();
}

void RationFitterScaleAgent::OnRectChanged() {
  if (RationFitterScale) RationFitterScale->SetDirty();
}

}  // namespace tarvil::inline core
