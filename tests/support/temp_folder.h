#pragma once

#include "engine/base/data/files.h"

namespace tarvil {

/// A new empty folder, removed with all it holds when this goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const Path& GetPath() const { return path; }
  Path operator/(const Path& name) const { return path / name; }

 private:
  Path path;
};

}  // namespace tarvil
