#pragma once

#include "art/recipe.h"

namespace tarvil::art {

/// Synthesises the voices of a recipe into a 16-bit mono WAV file.
std::string BuildSound(const Value& recipe);

}  // namespace tarvil::art
