#pragma once

#include "engine/render/renderer.h"

namespace tarvil::battle {

/// Gives the meshes of a figure the thermal look after a delay, and their own look back afterwards.
class WarmModeHighlight : public Component {
 public:
  void SetActive(bool value);
  void Switch() { SetActive(!active); }

  List<Ref<Material>> visionMaterials;
  /// One beyond the list means the last.
  int32_t visionMaterialIndex = 0;
  /// In seconds.
  float activateDelay = 0;
  Layer highlightLayer = Layer::Thermal;

 private:
  struct SavedLook {
    Handle<MeshRenderer> renderer;
    Ref<Material> material;
    Layer layer;
  };

  Routine ActivateLater();
  void Activate();
  void Deactivate();

  bool active = false;
  Routine pending;
  std::vector<SavedLook> renders;
};

}  // namespace tarvil::battle
