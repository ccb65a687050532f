#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace tarvil::drive {

/// Carries out one line of the language in docs/rendering.md, and gives the answer: "ok", "ok JSON" or "error WHY".
std::string Execute(Driver& driver, std::string_view line);

}  // namespace tarvil::drive
