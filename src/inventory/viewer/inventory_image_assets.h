#pragma once

#include "content/bundles/camouflage_sets.h"

namespace tarvil::inventory {

/// Each item's set of camouflage pictures, loaded once for all who ask.
class InventoryImageAssets {
 public:
  using Loading = Task<Ref<content::StaffInfoConfig>>;

  static Loading GetArmorCamouflageImagesAsync(const String& nameStaff);
  static Loading GetGunCamouflageImagesAsync(const String& nameStaff);
  /// A load that failed is remembered too.
  static Loading GetCamouflageImagesAsync(const String& nameStaff, const String& assetName);

 private:
  static Loading GetTaskAsync(String nameStaff, String assetName);
};

}  // namespace tarvil::inventory
