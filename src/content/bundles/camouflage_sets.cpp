/*
 * Picks the camouflage pictures and the name pattern for an item. GetInfoByName looks for the
 * item's own set, loads it through its weak reference and falls back to the default collection;
 * the resulting StaffInfoConfig then builds the localization terms.
 */
#include "content/bundles/camouflage_sets.h"

#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"

namespace tarvil::content {
namespace {

void LogMissingSet(const String& nameStaff) {
  Log::Info("Dont find images collection by staff camouflage {}. Is OK???", nameStaff);
}

}  // namespace

TARVIL_REFLECT(InfoStaffCollectionByName::WeakRefToInfo) { TARVIL_FIELDS(name, weakRef, localizedPattern); }
TARVIL_REFLECT(InfoStaffCollectionByName, Asset) {
  TARVIL_FIELDS(defaultCollection, defaultLocalizedPattern, setCollections);
}

String StaffInfoConfig::GetLocalizedTerm(const String& staffName, const String& camouflageName) const {
  // With the pattern "{0}/{1}", item "ak" and camouflage "red" give "ak/red". If the chosen
  // pattern yields nothing, the result is "No Localization - ak_red", which shows what lacks a
  // term.
  const String term = localizedPattern.empty() ? Format(localizedDefaultPattern, camouflageName)
                                               : Format(localizedPattern, staffName, camouflageName);
  return term.empty() ? "No Localization - " + staffName + "_" + camouflageName : term;
}

Task<Ref<StaffInfoConfig>> InfoStaffCollectionByName::GetInfoByName(String nameStaff) {
  StaffInfoConfig config{.localizedPattern = "", .localizedDefaultPattern = defaultLocalizedPattern};
  if (const Ref<WeakRefToInfo> own = FindWeakRefToInfo(nameStaff)) {
    config.localizedPattern = own->localizedPattern;
    config.skins = co_await own->weakRef->LoadAssetBundleByTypeAsync<ImagesCollection>(false);
  }
  // This also covers a set that was found but whose pictures did not load; the config then pairs
  // the default pictures with the item's own pattern.
  if (!config.skins) {
    LogMissingSet(nameStaff);
    config.skins = co_await GetImageCollectionDefault();
  }
  co_return config;
}

Ref<InfoStaffCollectionByName::WeakRefToInfo> InfoStaffCollectionByName::FindWeakRefToInfo(
    const String& nameStaff) const {
  const auto found = setCollections.Find(
      [&](const Ref<WeakRefToInfo>& set) { return !nameStaff.empty() && EqualsIgnoreCase(set->name, nameStaff); });
  if (!found) LogMissingSet(nameStaff);
  return found;
}

Task<Handle<ImagesCollection>> InfoStaffCollectionByName::GetImageCollectionDefault() const {
  // False asks for the shared template, not a new copy in the scene.
  return defaultCollection->LoadAssetBundleByTypeAsync<ImagesCollection>(false);
}

}  // namespace tarvil::content
