#pragma once

#include <string_view>

#include "engine/render/model.h"

namespace tarvil::inline engine {

/// Reads a binary glTF file that holds all its data. The file's x is negated and its triangles are turned over,
/// since its axes are right-handed. Throws `FormatError`.
Ref<Model> ReadGltf(std::string_view bytes);

}  // namespace tarvil::inline engine
