#pragma once

#include <cstdint>

// Markers that tell a tool how to offer a field: `type.Mark("mask", EnumFlagAttribute(2))`. The game reads neither.

namespace tarvil::inline engine {

/// The whole number is the index of a layer.
struct LayerAttribute {};

/// The enumeration is a set of flags.
struct EnumFlagAttribute {
  explicit EnumFlagAttribute(int32_t rowCount) : columnCount(rowCount) {}

  int32_t columnCount;
};

}  // namespace tarvil::inline engine
