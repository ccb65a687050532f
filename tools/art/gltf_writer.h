#pragma once

#include "art/model.h"

namespace tarvil::art {

/// The model as binary glTF. That format is right-handed, so x is negated and the winding reversed.
std::string EncodeGlb(const Model& model);

}  // namespace tarvil::art
