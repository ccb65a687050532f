/*
 * Mirrors a list of rectangles from one side of their parents to the other, and separately passes
 * the saved hand setting on to the scene.
 */
#include "battle/hud/ui_layout_handed.h"

#include "core/settings/saved_settings.h"

namespace tarvil::battle {

TARVIL_REFLECT(UILayoutHanded, Component) {
  TARVIL_FIELDS(rects, isRightHanded);
  TARVIL_METHODS(SetRightHanded, SetLeftHanded, SetRightHand, SetLeftHand, Switch);
}

TARVIL_REFLECT(HandedSetting, Component) { TARVIL_FIELDS(onLeftHanded); }

void UILayoutHanded::SetRightHand(bool right) {
  // A mirror applied twice gives back the old layout, so asking for the current hand must do
  // nothing.
  if (std::exchange(isRightHanded, right) != right) Switch();
}

void UILayoutHanded::Switch() {
  const auto mirrored = [](Vector2 share) { return Vector2(1 - share.x, share.y); };
  for (const Handle<RectTransform>& rect : rects) {
    if (rect->GetAnchorMin().x != rect->GetAnchorMax().x) continue;
    const Vector2 position = rect->GetAnchoredPosition();
    rect->SetAnchors(mirrored(rect->GetAnchorMin()), mirrored(rect->GetAnchorMax()));
    rect->SetPivot(mirrored(rect->GetPivot()));
    // For example, anchors at x 0.25 go to 0.75, a pivot at 0 goes to 1, and an offset of 30
    // becomes -30.
    rect->SetAnchoredPosition({-position.x, position.y});
  }
}

void HandedSetting::OnEnable() {
  subscriptions += SavedSettings::InstanceProp().Subscribe(
      this, [this](const Ref<SavedSettings>& settings) { onLeftHanded.Invoke(settings->leftHandedLayout); });
}

}  // namespace tarvil::battle
