#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace tarvil::pack {

/// A Markdown page of every component that a scene can name: its fields and stored properties, their types and the
/// values they start with. It is read from the registry that scenes are loaded with, so it lists what this program
/// links.
std::string ComponentReference();

/// Every described type in one text: its kind, bases, enumerators and members, with the types of their values and
/// parameters. With `ComponentReference`, which adds the values that components start with, it is what packing
/// reads of the registry, so that two programs giving the same texts pack the same sources alike.
std::string RegistryOutline();

/// The shortest name that a scene can give the class by: "Image", or "ui::FlagView" where it has namesakes.
std::string SceneName(const Type& type);

}  // namespace tarvil::pack
