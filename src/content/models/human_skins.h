#pragma once

#include "content/bundles/asset_bundle_weak_ref.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tarvil::content {

/// Carries one material, so that it is loaded only when it is worn.
class MaterialAsset : public Component {
 public:
  Ref<Material> material;
};

/// Finds the `MaterialAsset` object for a part's number and a camouflage's index; absent when there is none.
class AssetBundlesSkinsBase : public Component {
 public:
  using Skin = Ref<AssetBundleWeakRefToObject>;

  virtual Skin GetBodyWeakRef(int32_t /*type*/, int32_t /*indexSkin*/) const { return nullptr; }
  virtual Skin GetAssetsWeakRef(int32_t /*type*/, int32_t /*indexSkin*/) const { return nullptr; }
  virtual Skin GetHeadWeakRef(int32_t /*type*/, int32_t /*indexSkin*/) const { return nullptr; }
  virtual Skin GetPantsWeakRef(int32_t /*type*/, int32_t /*indexSkin*/) const { return nullptr; }
};

/// Goes by file names: "body2_1" is for body number 2 in camouflage 1, and "body_1" for every other body.
class AssetBundlesSkinsHumanModel : public AssetBundlesSkinsBase {
 public:
  Skin GetBodyWeakRef(int32_t type, int32_t indexSkin) const override;
  Skin GetAssetsWeakRef(int32_t type, int32_t indexSkin) const override;
  Skin GetHeadWeakRef(int32_t type, int32_t indexSkin) const override;
  Skin GetPantsWeakRef(int32_t type, int32_t indexSkin) const override;
  static Skin GetWeakRef(int32_t type, int32_t indexSkin, const List<Skin>& weakRefs, std::string_view name);

  List<Skin> assetsSkin;
  List<Skin> bodySkin;
  List<Skin> headSkin;
  List<Skin> pantsSkin;
};

/// One material for each camouflage; the first stands in for the others.
class AssetBundlesSkinsHumanModelMonolite : public AssetBundlesSkinsBase {
 public:
  Skin GetBodyWeakRef(int32_t type, int32_t indexSkin) const override;

  List<Skin> pantsSkin;
};

}  // namespace tarvil::content
