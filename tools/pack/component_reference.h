#pragma once

#include <string>

namespace tarvil::pack {

/// A Markdown page of every component that a scene can name: its fields and stored properties, their types and the
/// values they start with. It is read from the registry that scenes are loaded with, so it lists what this program
/// links.
std::string ComponentReference();

}  // namespace tarvil::pack
