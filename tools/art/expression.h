#pragma once

#include <string_view>

#include "art/recipe.h"

namespace tarvil::art {

/// The value of the arithmetic in `text`, with the variables and the random source of `place`.
float Evaluate(std::string_view text, const Value& place);

/// The name that `text` starts with.
std::string_view LeadingName(std::string_view text);

}  // namespace tarvil::art
