#pragma once

#include "engine/base/data/json.h"

namespace tarvil::pack {

/// Replaces each `$name` with the parameter, or else the theme's value, of that name. Throws `DocumentError`.
Json Substitute(const Json& source, const Json& parameters, const Json& theme);

/// The theme with its own references filled in; a value may use those above it.
Json ResolveTheme(const Json& source);

/// Whether the `when` and `unless` keys of a map let it stay.
bool IsWanted(const Json& map);

}  // namespace tarvil::pack
