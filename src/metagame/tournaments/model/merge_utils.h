#pragma once

#include <optional>

namespace tarvil::metagame {

/// Copies one field of an update onto a stored record, unless the update leaves it out.
struct MergeUtils {
  template <class T>
  static void SetIfNotNull(T& field, const T& value) {
    if (!value.IsNull()) field = value;
  }

  template <class Field, class T>
  static void SetIfNotNullStruct(Field& field, const std::optional<T>& value) {
    if (value) field = *value;
  }
};

}  // namespace tarvil::metagame
