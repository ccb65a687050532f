#pragma once

#include "engine/reflect/deep_copy.h"

namespace tarvil::inline network {

/// Copies between reflected records of any two classes, matching members by name. Either side may be a `Ref`.
/// The copy is shallow: a nested record or list is replaced as a whole, and then shared.
class ClassUtils {
 public:
  /// How a stored record takes an update: what is absent in `source` is skipped, while 0 and false are copied.
  /// A member that cannot be set is logged, and the others are still copied.
  static void UpdateFieldsIfNotNull(const auto& destination, const auto& source) {
    CopyPresent(Unwrapped(destination), Unwrapped(source));
  }
  /// Copies absent values too, and throws for a member that cannot be set.
  static void DuckCopyShallow(const auto& destination, const auto& source) {
    CopyAll(Unwrapped(destination), Unwrapped(source));
  }
  template <class T>
  static T DeepCopy(T object) {
    return engine::DeepCopy(std::move(object));
  }

 private:
  static void CopyPresent(Instance destination, Instance source);
  static void CopyAll(Instance destination, Instance source);
};

}  // namespace tarvil::inline network
