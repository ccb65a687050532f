#pragma once

#include <stdexcept>

#include "engine/reflect/type_of.h"

namespace tarvil::inline core {

class EnumExtensions {
 public:
  /// Whether the two share a bit.
  template <class T>
  static bool IsFlagSet(T value, T flag) {
    CheckIsEnum<T>(true);
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flag)) != 0;
  }

  /// Throws `std::invalid_argument`. A set of flags is one registered with `TARVIL_FLAGS`.
  template <class T>
  static void CheckIsEnum(bool withFlags) {
    const Type& type = TypeOf<T>();
    if (!type.Is(Type::Kind::Enum)) throw std::invalid_argument(fmt::format("Type '{}' is not an enum", type.fullName));
    if (withFlags && !type.isFlags)
      throw std::invalid_argument(fmt::format("Type '{}' doesn't have the 'Flags' attribute", type.fullName));
  }
};

}  // namespace tarvil::inline core
