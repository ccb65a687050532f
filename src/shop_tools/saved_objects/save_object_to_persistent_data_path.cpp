#include "shop_tools/saved_objects/save_object_to_persistent_data_path.h"

#include "engine/base/core/errors.h"
#include "engine/platform/folders.h"

namespace tarvil::shop_tools {

Path SaveObjectToPersistentDataPath::GetPathToSaveFile(const String& fileName) {
  return Folders::Persistent() / std::string(fileName);
}

void SaveObjectToPersistentDataPath::SaveText(const std::function<std::string()>& write, const String& fileName) {
  try {
    // Written beside and renamed over the old file, so a failure on the way keeps the old one whole.
    ReplaceFile(GetPathToSaveFile(fileName), write());
  } catch (const std::exception& error) {
    Log::Warning("Error save serialization date + {}", error.what());
  }
}

Json SaveObjectToPersistentDataPath::ParseObject(const std::string& text) {
  Json json = Json::Parse(text);
  if (!json.IsObject()) throw FormatError("not an object");
  return json;
}

}  // namespace tarvil::shop_tools
