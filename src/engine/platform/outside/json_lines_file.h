#pragma once

#include <string>
#include <vector>

#include "engine/base/data/json.h"

namespace tarvil::inline engine {

/// A record in the persistent folder, one JSON value a line. When it grows large it becomes "<name>.old" and a new one
/// starts. Failures are silent, because the log itself may be what is being recorded.
class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::string name) : name(std::move(name)) {}

  void Append(const Json& entry) const;
  /// Leaves out lines that are not whole.
  std::vector<Json> ReadAll() const;

 private:
  std::string name;
};

}  // namespace tarvil::inline engine
