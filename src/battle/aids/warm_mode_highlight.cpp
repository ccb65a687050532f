/*
 * Swaps the material and layer of the meshes under its object, and keeps each former pair in
 * `renders` so that `Deactivate` can put it back.
 */
#include "battle/aids/warm_mode_highlight.h"

#include "engine/async/waits.h"
#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(WarmModeHighlight, Component) {
  TARVIL_FIELDS(visionMaterials, visionMaterialIndex, activateDelay, highlightLayer);
  TARVIL_METHODS(SetActive, Switch);
}

void WarmModeHighlight::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  if (active) {
    pending = ActivateLater();
  } else {
    // Stopped first, or a delay still running would apply the thermal look after the switch off.
    // `renders` is then empty and `Deactivate` changes nothing.
    pending.Stop();
    Deactivate();
  }
}

Routine WarmModeHighlight::ActivateLater() {
  if (activateDelay > 0) co_await Delay(activateDelay);
  Activate();
}

void WarmModeHighlight::Activate() {
  // With two materials, index 5 becomes min(5, 1) = 1, the last one.
  const Ref<Material> vision = visionMaterials[std::min(visionMaterialIndex, visionMaterials.Count() - 1)];
  for (const Handle<MeshRenderer>& renderer : sceneObject->GetComponentsInChildren<MeshRenderer>()) {
    renders.push_back({renderer, std::exchange(renderer->material, vision),
                       std::exchange(renderer->sceneObject->layer, highlightLayer)});
  }
}

void WarmModeHighlight::Deactivate() {
  for (const auto& [renderer, material, layer] : renders) {
    // A mesh may have gone while it was highlighted.
    if (!renderer) continue;
    renderer->material = material;
    renderer->sceneObject->layer = layer;
  }
  renders.clear();
}

}  // namespace tarvil::battle
