#pragma once

#include "art/image.h"

namespace tarvil::art {

/// Makes the picture that a recipe describes: a tiling `pattern`, a scaled `copy` of a file, or a view of `models`.
Image BuildPicture(const Value& recipe, RecipeFiles& files);

}  // namespace tarvil::art
