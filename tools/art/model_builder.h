#pragma once

#include "art/model.h"

namespace tarvil::art {

/// Makes the model that a recipe describes: its nodes, collider, rest pose, clips and baked shade.
Model BuildModel(const Value& recipe);

}  // namespace tarvil::art
