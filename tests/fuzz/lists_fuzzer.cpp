// The documents that list content: the content configuration, the bundle list, the manifest of server documents and
// the shop's product list. The first byte picks the document. Whatever a list names must stay in the data folder.

#include "content/download/bundle_list.h"
#include "core/server_data/file_utils.h"
#include "core/server_data/server_resources.h"
#include "engine/base/text/text.h"
#include "engine/platform/folders.h"
#include "fuzz/fuzz_setup.h"

namespace tarvil::fuzz {
namespace {

using namespace content;

/// Where the game would keep a file of that name, if it keeps it at all.
void RequireInsideDataFolder(std::string_view name) {
  if (!IsPlainFileName(name)) return;
  const Path folder = Folders::Persistent().lexically_normal();
  const Path path = FileUtils::GetFullPathToPersistentDataPath(name).lexically_normal();
  if (path.parent_path() != folder) {
    std::fprintf(stderr, "\"%s\" leads to %s\n", std::string(name).c_str(), path.c_str());
    std::abort();
  }
}

void ReadBundleList(std::string_view text) {
  const auto list = ToObject<FilesAssetBundleInfo>(text);
  if (!list) return;
  for (const Ref<FileAssetInfo>& entry : list->allAssets) {
    if (!entry) continue;
    RequireInsideDataFolder(entry->fileName);
    RequireInsideDataFolder(entry->fileName + AssetBundlesStrings::kPostfixNameMd5);
    RequireInsideDataFolder(entry->fileName + AssetBundlesStrings::kPostfixNameTemp);
  }
  for (const String& name : list->assetsLoadingWhenStartApplication) static_cast<void>(list->ExistsAssetFile(name));
}

void ReadConfiguration(std::string_view text) {
  const auto configuration = ToObject<AssetsConfiguration>(text);
  if (!configuration) return;
  for (const auto& entry : configuration->configurations) {
    if (entry) static_cast<void>(configuration->GetUrlToPlatformFolderAssetBundle("gun", entry->configurationName));
  }
}

void ReadManifest(std::string_view text) {
  const auto manifest = FromJson<Ref<ResourcesManifestData>>(Json::Parse(text));
  if (!manifest) return;
  for (const auto& entry : manifest->entries) {
    if (entry) static_cast<void>(ToJson(entry).Dump());
  }
}

void ReadProducts(std::string_view text) {
  const auto products = FromJson<List<Ref<ShopProduct>>>(Json::Parse(text));
  for (const auto& product : products) {
    if (product && product->price) static_cast<void>(product->price->amount);
  }
}

}  // namespace
}  // namespace tarvil::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvil::fuzz;
  Setup();
  if (size == 0) return 0;
  const std::string text = tarvil::DecodeUtf8(TextOf(data + 1, size - 1));
  constexpr void (*kReaders[])(std::string_view) = {ReadBundleList, ReadConfiguration, ReadManifest, ReadProducts};
  try {
    kReaders[data[0] % std::size(kReaders)](text);
  } catch (const std::exception&) {
    // The game logs a document that it cannot read, and goes on without it.
  }
  return 0;
}
