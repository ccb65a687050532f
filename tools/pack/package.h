#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/archive.h"

namespace tarvil::pack {

/// An archive that is still in memory, where documents keep their origins.
class Package final : public Archive {
 public:
  /// `source` is the file to blame for it.
  void Add(const std::string& entry, const std::string& source, std::variant<std::string, Json> content);
  const std::string& SourceOf(const std::string& entry) const { return files.at(entry).source; }

  const std::vector<std::string>& Entries() const override { return entries; }
  std::string Read(const std::string& entry) const override;
  Json ReadDocument(const std::string& entry) const override;

  /// Writes it as a zip file, unless that has the same content already. Equal content gives equal bytes.
  void Write(const Path& file) const;

 private:
  struct File {
    std::string source;
    std::variant<std::string, Json> content;
  };

  std::vector<std::string> entries;
  std::map<std::string, File> files;
};

}  // namespace tarvil::pack
