#pragma once

#include "content/bundles/asset_bundle_weak_ref.h"
#include "core/images/images_collection.h"

namespace tarvil::content {

/// An item's camouflages: one sprite for each, in skin-index order, and how their names are translated.
struct StaffInfoConfig {
  const Handle<ImagesCollection>& SkinsImages() const { return skins; }
  String GetLocalizedTerm(const String& staffName, const String& camouflageName) const;

  Handle<ImagesCollection> skins;
  /// "{0}" is the item and "{1}" the camouflage.
  String localizedPattern;
  /// Used without the other; "{0}" is the camouflage.
  String localizedDefaultPattern;
};

/// The camouflage sets of a bundle's items.
class InfoStaffCollectionByName : public Asset {
 public:
  struct WeakRefToInfo {
    String name;
    Ref<AssetBundleWeakRefToObject> weakRef;
    String localizedPattern;
  };

  /// Never absent: an item without a set of its own has the default one. Names ignore case.
  Task<Ref<StaffInfoConfig>> GetInfoByName(String nameStaff);
  Ref<WeakRefToInfo> FindWeakRefToInfo(const String& nameStaff) const;
  Task<Handle<ImagesCollection>> GetImageCollectionDefault() const;

  Ref<AssetBundleWeakRefToObject> defaultCollection;
  String defaultLocalizedPattern;
  List<Ref<WeakRefToInfo>> setCollections;
};

}  // namespace tarvil::content
