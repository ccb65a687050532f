/*
 * Writes built bundles to one of two folders, packaged or served, and describes them in JSON lists
 * with each file's size, hash and storage. The plan itself is read from JSON through its reflected
 * fields. Write places a bundle by `shipped` alone; a name in `atStart` only adds it to the second
 * list.
 */
#include "pack/bundle_plan.h"

#include "engine/base/data/md5.h"
#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"

namespace tarvil::pack {
namespace {

constexpr const char* kPlatform = "Android";
constexpr const char* kListFile = "InfoAssetBundle.json.txt";

// The build time is left at 0, so that the same sources always give the same lists.
std::string ListOf(Json::Array files, Json::Array atStart) {
  const Json list = {{"dateBuildUnixTimeSeconds", 0},
                     {"platform", kPlatform},
                     {"allAssets", std::move(files)},
                     {"assetsLoadingWhenStartApplication", std::move(atStart)}};
  return list.DumpIndented();
}

}  // namespace

// Read fills the plan through this description, so a field left out here is not read.
TARVIL_REFLECT(BundlePlan) { TARVIL_FIELDS(bundleId, shipped, atStart, onDemand); }

BundlePlan BundlePlan::Read(const Json& source) { return JsonReader().Read<BundlePlan>(source); }

bool BundlePlan::Has(const String& name) const {
  return shipped.Contains(name) || atStart.Contains(name) || onDemand.Contains(name);
}

void BundlePlan::Write(const std::map<std::string, std::shared_ptr<Package>>& bundles, const Path& packaged,
                       const Path& served) const {
  const Path shippedFolder = packaged / "AssetBundles" / kPlatform;
  const Path servedFolder = served / kPlatform / bundleId.str();

  Json::Array files, filesAtStart;
  for (const auto& [name, package] : bundles) {
    const std::string fileName = ToLower(name);
    const bool ships = shipped.Contains(name);
    // With `Hud` in `shipped`, the file is `AssetBundles/Android/hud` under `packaged`.
    const Path file = (ships ? shippedFolder : servedFolder) / fileName;
    package->Write(file);
    // A bundle that has changed sides would otherwise stay in both folders. Removing a file that
    // is not there does nothing.
    std::filesystem::remove((ships ? servedFolder : shippedFolder) / fileName);

    // Size and hash are those of the file as written; a failed read throws here.
    const std::string bytes = ReadFile(file).value();
    files.push_back({{"fileName", fileName},
                     {"fileSizeBytes", bytes.size()},
                     {"hashMd5", Md5::Of(bytes)},
                     {"storage", ships ? "InApplication" : "Server"}});
    if (atStart.Contains(name)) filesAtStart.emplace_back(fileName);
  }

  const std::string list = ListOf(std::move(files), std::move(filesAtStart));
  WriteIfChanged(shippedFolder / kListFile, list);
  WriteIfChanged(shippedFolder / "bundleId.txt", bundleId);
  WriteIfChanged(servedFolder / kListFile, list);
}

void WriteIfChanged(const Path& file, const std::string& bytes) {
  // A missing file differs from any bytes, even none, so it is written. An equal one keeps its
  // modification time.
  if (ReadFile(file) != bytes) ReplaceFile(file, bytes);
}

}  // namespace tarvil::pack
