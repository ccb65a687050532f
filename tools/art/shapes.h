#pragma once

#include "art/model.h"

namespace tarvil::art {

/// The keys of a node that describe its shape.
inline constexpr std::string_view kShapeKeys =
    "box ball tube lathe loft beam extrude plate star terrain bevel taper sides round rough detail width peak";

/// The uncoloured shape that a node describes, if any. A `coarse` one has no bevels.
Mesh MakeShape(const Value& node, bool coarse);

}  // namespace tarvil::art
