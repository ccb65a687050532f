/*
 * Picks the material for a part of a soldier from the part's number and a camouflage's index. The
 * four lookups of the soldier in parts share one search by file name, each with its own list and
 * prefix, while the soldier in one piece goes by place in a list. The result is a reference that
 * the caller still has to load, or nothing.
 */
#include "content/models/human_skins.h"

#include "engine/reflect/reflect.h"

namespace tarvil::content {

using Skin = AssetBundlesSkinsBase::Skin;

TARVIL_REFLECT(MaterialAsset, Component) { TARVIL_FIELDS(material); }
TARVIL_REFLECT(AssetBundlesSkinsBase, Component) {}
TARVIL_REFLECT(AssetBundlesSkinsHumanModel, AssetBundlesSkinsBase) {
  TARVIL_FIELDS(assetsSkin, bodySkin, headSkin, pantsSkin);
}
TARVIL_REFLECT(AssetBundlesSkinsHumanModelMonolite, AssetBundlesSkinsBase) { TARVIL_FIELDS(pantsSkin); }

Skin AssetBundlesSkinsHumanModel::GetBodyWeakRef(int32_t type, int32_t indexSkin) const {
  return GetWeakRef(type, indexSkin, bodySkin, "body");
}

Skin AssetBundlesSkinsHumanModel::GetAssetsWeakRef(int32_t type, int32_t indexSkin) const {
  return GetWeakRef(type, indexSkin, assetsSkin, "asset");
}

Skin AssetBundlesSkinsHumanModel::GetHeadWeakRef(int32_t type, int32_t indexSkin) const {
  return GetWeakRef(type, indexSkin, headSkin, "head");
}

Skin AssetBundlesSkinsHumanModel::GetPantsWeakRef(int32_t type, int32_t indexSkin) const {
  return GetWeakRef(type, indexSkin, pantsSkin, "pants");
}

Skin AssetBundlesSkinsHumanModel::GetWeakRef(int32_t type, int32_t indexSkin, const List<Skin>& weakRefs,
                                             std::string_view name) {
  const auto find = [&](const std::string& file) {
    return weakRefs.Find([&](const Skin& skin) { return skin->fileWithoutExp == file; });
  };
  // The whole list is searched for the exact name first, so "head3_0" wins even where "head_0"
  // stands before it.
  const Skin own = find(fmt::format("{}{}_{}", name, type, indexSkin));
  return own ? own : find(fmt::format("{}_{}", name, indexSkin));
}

Skin AssetBundlesSkinsHumanModelMonolite::GetBodyWeakRef(int32_t, int32_t indexSkin) const {
  // The empty list has to be ruled out first, because the fallback reads place 0. With three
  // materials, index 2 gives the third and index 5 the first.
  if (pantsSkin.empty()) return nullptr;
  return pantsSkin[pantsSkin.HasIndex(indexSkin) ? indexSkin : 0];
}

}  // namespace tarvil::content
