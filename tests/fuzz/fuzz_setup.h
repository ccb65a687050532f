#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/world.h"

namespace tarvil::fuzz {

/// The first call makes, for the whole process, a world and a data folder of its own that goes at exit.
World& Setup();

inline std::string_view TextOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace tarvil::fuzz
