/*
 * Changes the look of armour for as long as an addition or effect is shown. `OnSet` hands over the
 * armour's renderers and applies the change, and disabling the component takes it back. One
 * component swaps which mesh is visible, and the other swaps the material on the same mesh.
 */
#include "content/models/material_switches.h"

#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(SwitchArmorSkinnedMeshRenderer, Component) {
  TARVIL_FIELDS(defaultArmorMash, materialSet, nameObject, setMeshRenderer);
}
TARVIL_REFLECT(SwitchMaterialToMainMash, Component) {
  TARVIL_FIELDS(defaultArmorMash, defaultMaterial, materialSet);
  TARVIL_METHODS(OnSet);
}
TARVIL_REFLECT(MaterialByModelConfig, Asset) {
  TARVIL_FIELDS(defaultMaterials, indexStartOptional, material, nameOptional, normalsMaterials, specMaterials);
}

void SwitchArmorSkinnedMeshRenderer::OnSet(const List<Handle<Renderer>>& armorBaked,
                                           const Handle<Renderer>& defaultArmor) {
  sceneObject->Show();
  defaultArmorMash = defaultArmor;
  for (const Handle<Renderer>& renderer : armorBaked) {
    if (renderer->sceneObject->name != nameObject) continue;
    setMeshRenderer = renderer;
    renderer->material = materialSet;
    ShowReplacement(true);
  }
}

void SwitchArmorSkinnedMeshRenderer::ShowReplacement(bool shown) {
  // Until `OnSet` has found a mesh of the right name there is nothing to show instead, so the
  // armour's own mesh must not be hidden.
  if (!setMeshRenderer) return;
  setMeshRenderer->sceneObject->SetActive(shown);
  if (defaultArmorMash) defaultArmorMash->sceneObject->SetActive(!shown);
}

void SwitchMaterialToMainMash::OnSet(const Handle<Renderer>& defaultArmor) {
  sceneObject->Show();
  defaultArmorMash = defaultArmor;
  // A renderer that shows its model's own look has no material, so a second call would remember the replacement.
  if (!defaultMaterial && defaultArmor->material != materialSet) defaultMaterial = defaultArmor->material;
  defaultArmor->material = materialSet;
}

void SwitchMaterialToMainMash::OnDisable() {
  // The remembered material may be empty. It is put back all the same, since that returns the
  // model to its own look.
  if (defaultArmorMash) defaultArmorMash->material = defaultMaterial;
}

}  // namespace tarvil::content
