/*
 * Finds a ready-made service object in the asset's list by the exact class of one of its root's
 * components, and makes a persistent copy of it. A list that cannot be loaded and a class without
 * a template both give an unset handle, which the caller takes as the sign to build a bare
 * component.
 */
#include "core/services/service_templates.h"

#include "engine/assets/asset_library.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline core {

TARVIL_REFLECT(ServiceTemplates, Asset) { TARVIL_FIELDS(listTemplates); }

Ref<ServiceTemplates> ServiceTemplates::Templates() {
  const auto templates = LoadAsset<ServiceTemplates>(kPathInResourceFolder);
  if (!templates) Log::Error("The list of service templates could not be loaded from {}.", kPathInResourceFolder);
  return templates;
}

Handle<Component> ServiceTemplates::FindTemplate(const std::type_info& type) {
  const auto templates = Templates();
  if (!templates) return nullptr;
  for (const Handle<SceneObject>& root : templates->listTemplates) {
    if (!root) continue;
    for (const auto& component : root->ComponentSpan()) {
      // Through a reference, typeid gives the object's real class. A component derived from the
      // wanted class therefore does not match.
      if (const Component& candidate = *component; typeid(candidate) == type) return component.get();
    }
  }
  return nullptr;
}

Handle<Component> ServiceTemplates::CopyTemplate(const std::type_info& type) {
  const Handle<Component> original = FindTemplate(type);
  if (!original) {
    Log::Warning("There is no service template for {}.", ShortTypeName(type));
    return nullptr;
  }
  const Handle<Component> copy = Instantiate(original);
  // The copied component leads to its scene object, and the mark and the persistence apply to that
  // object as a whole.
  copy->sceneObject->name = "@" + copy->sceneObject->name;
  copy->sceneObject->MakePersistent();
  return copy;
}

}  // namespace tarvil::inline core
