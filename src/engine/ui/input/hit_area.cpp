/*
 * Decides whether a point hits an invisible area and whether a key name belongs to it.
 */
#include "engine/ui/input/hit_area.h"

#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(HitArea, UiComponent) { TARVIL_FIELDS(key, reach); }

bool HitArea::CatchesPointerAt(Vector2 screenPoint) const {
  // The test runs in the object's own space, so `reach` is in local units; a point with no local
  // counterpart misses.
  const auto local = PlaneTransform(sceneObject->LocalToWorld()).Undo(screenPoint);
  return local && Inflated(GetRectTransform()->GetRect(), reach).Contains(*local);
}

bool HitArea::HasKey(std::string_view name) const {
  return !key.empty() && std::ranges::any_of(Split(key, ','),
                                             [&](const std::string& own) { return EqualsIgnoreCase(Trim(own), name); });
}

}  // namespace tarvil::inline engine
