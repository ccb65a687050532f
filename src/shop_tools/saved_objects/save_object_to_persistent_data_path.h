#pragma once

#include "engine/base/core/log.h"
#include "engine/base/core/ref.h"
#include "engine/base/data/files.h"
#include "engine/base/text/string.h"
#include "engine/reflect/json_mapping.h"
#include "network/json/custom_importers.h"

namespace tarvil::shop_tools {

/// Keeps a record as a JSON file of its own in the persistent folder, under the name the caller gives.
class SaveObjectToPersistentDataPath {
 public:
  static Path GetPathToSaveFile(const String& fileName);

  /// A failure is logged, and leaves the old file as it was.
  template <class T>
  static void Save(const T& record, const String& fileName) {
    SaveText([&] { return ToJson(record).Dump(); }, fileName);
  }

  /// Nothing when the file was never saved, or cannot be read as a `T`.
  template <class T>
  static Ref<T> Load(const String& fileName) {
    const std::optional<std::string> text = ReadFile(GetPathToSaveFile(fileName));
    if (!text) return nullptr;
    try {
      return FromJson<Ref<T>>(ParseObject(*text));
    } catch (const std::exception& error) {
      Log::Warning("Error deserialization {}", error.what());
      return nullptr;
    }
  }

 private:
  static void SaveText(const std::function<std::string()>& write, const String& fileName);
  /// Throws for text that is not a JSON object.
  static Json ParseObject(const std::string& text);
};

/// Marks a field of a record that is kept in such a file; nothing reads it.
struct SaveFieldAttribute {};

}  // namespace tarvil::shop_tools
