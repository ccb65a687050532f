#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reflect/type_of.h"

namespace tarvil::inline engine {

/// The name of a reflected enumeration's value, or its number when it has none.
template <class Enum>
String EnumName(Enum value) {
  const auto* enumerator = TypeOf<Enum>().FindEnumerator(static_cast<int32_t>(value));
  return enumerator ? enumerator->name : fmt::to_string(static_cast<int32_t>(value));
}

/// The value of exactly that name.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (const Type::Enumerator& enumerator : TypeOf<Enum>().enumerators) {
    if (enumerator.name == name) return static_cast<Enum>(enumerator.value);
  }
  return std::nullopt;
}

template <class Enum>
List<Enum> EnumValues() {
  auto values = List<Enum>::Empty();
  for (const Type::Enumerator& enumerator : TypeOf<Enum>().enumerators) values.Add(static_cast<Enum>(enumerator.value));
  return values;
}

}  // namespace tarvil::inline engine
