#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

/// Gives the values 0, 1, 2... of an enumeration the words that scene files use for them.
inline void NameEnumerators(reflection::Builder& type, std::initializer_list<std::string_view> names) {
  int32_t value = 0;
  for (const std::string_view name : names) type.AddEnumerator(name, value++);
}

}  // namespace tarvil::inline engine
