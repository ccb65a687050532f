#pragma once

#include "engine/render/renderer.h"

// Components for an addition or an effect that changes how the armour under it looks while it is shown.

namespace tarvil::content {

/// Shows the mesh called `nameObject` in place of the armour's own.
class SwitchArmorSkinnedMeshRenderer : public Component {
 public:
  void OnSet(const List<Handle<Renderer>>& armorBaked, const Handle<Renderer>& defaultArmor);

  Handle<Renderer> defaultArmorMash;
  Ref<Material> materialSet;
  String nameObject;
  Handle<Renderer> setMeshRenderer;

 private:
  void OnEnable() override { ShowReplacement(true); }
  void OnDisable() override { ShowReplacement(false); }
  void ShowReplacement(bool shown);
};

/// Gives the armour another material.
class SwitchMaterialToMainMash : public Component {
 public:
  void OnSet(const Handle<Renderer>& defaultArmor);

  Handle<Renderer> defaultArmorMash;
  Ref<Material> defaultMaterial;
  Ref<Material> materialSet;

 private:
  void OnDisable() override;
};

/// The textures that a model's materials are made from.
class MaterialByModelConfig : public Asset {
 public:
  List<Ref<Texture>> defaultMaterials;
  int32_t indexStartOptional = 1;
  Ref<Material> material;
  String nameOptional;
  Ref<Texture> normalsMaterials;
  Ref<Texture> specMaterials;
};

}  // namespace tarvil::content
