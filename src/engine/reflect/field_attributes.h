#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Markers that tell a tool how to offer a field: `type.Mark("mask", EnumFlagAttribute(2))`. The game reads neither.

namespace tarvil::inline engine {

/// The whole number is the index of a layer.
struct LayerAttribute {};

/// The enumeration is a set of flags.
struct EnumFlagAttribute {
  explicit EnumFlagAttribute(int32_t rowCount) : columnCount(rowCount) {}

  int32_t columnCount;
};

/// The text is one of a fixed list. With `lastStepOnly`, a caption such as "Battle/Kills" stands for the value after
/// its last "/".
struct StringInList {
  explicit StringInList(std::vector<std::string> texts, bool lastStepOnly = false)
      : captions(std::move(texts)), values(captions) {
    if (!lastStepOnly) return;
    for (std::string& value : values) value.erase(0, value.rfind('/') + 1);
  }

  std::vector<std::string> captions;
  std::vector<std::string> values;
};

}  // namespace tarvil::inline engine
