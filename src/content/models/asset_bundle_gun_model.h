#pragma once

#include "content/bundles/asset_bundle_weak_ref.h"
#include "content/models/asset_bundle_model.h"
#include "engine/async/cancellation.h"
#include "engine/render/renderer.h"

namespace tarvil::content {

/// A rifle. Each of its camouflages is an object of its own in the bundle, loaded when asked for.
class AssetBundleGunModel : public AssetBundleModel {
 public:
  /// A new rifle for `holder`, which may be gone by the time it is there; then nothing stays in the scene.
  static Task<Handle<AssetBundleGunModel>> LoadFor(Handle<Component> holder, String modelName, String gunName,
                                                   String skin);

  /// Never fails: an error is logged, and the rifle keeps its look. Of calls that overlap, the last counts.
  Task<> SetSkinAsync(String nameSkin);
  /// Ignores case; the first camouflage stands in for an unknown one.
  Ref<AssetBundleWeakRefToObject> GetSkinWeakRef(const String& nameCamouflage) const;
  static String GetTemplateName(const String& nameModel, const String& nameCamouflage);
  Handle<Renderer> GetMagazineRender() const { return magazineRender; }

  Handle<Renderer> magazineRender;
  /// In the order of a camouflage's materials.
  List<Handle<Renderer>> renderers;
  List<Ref<AssetBundleWeakRefToObject>> assetsSkin;

 private:
  void Apply(const List<Ref<Material>>& materials);

  CancellationSource latestSkin;
};

/// One camouflage of one rifle.
class AssetBundleSkinGunModel : public Component {
 public:
  /// Renderers past the end get the first.
  List<Ref<Material>> materials;
};

/// Where arms or a soldier hold each rifle and its magazine.
class AssetBundleModelWeaponsPoints : public Component {
 public:
  struct WeaponPointToName {
    String nameWeapon;
    Handle<SceneObject> rootWeapon;
    Handle<SceneObject> rootMagazine;
  };

  /// Destroys the rifle and the magazine held before. A rifle without a point stays where it is.
  void SetWeaponToPoint(const Handle<AssetBundleGunModel>& setGun);
  void SetMagazineToPoint(const Handle<AssetBundleGunModel>& setGun);

  List<Ref<WeaponPointToName>> weaponPoints;
  Handle<SceneObject> currentGun;
  Handle<SceneObject> magazine;

 private:
  Ref<WeaponPointToName> FindPoint(const String& gunName) const;
};

}  // namespace tarvil::content
