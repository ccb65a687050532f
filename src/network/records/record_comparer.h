/*
 * Compares and hashes records by a chosen set of fields, given as member pointers in the template
 * arguments. Equals and GetHashCode walk the same fields, so records that compare equal also get
 * equal hashes, as hashed containers require.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/core/ref.h"
#include "engine/base/text/string.h"

namespace tarvil::inline network {

/// Equality that tells an absent text from an empty one.
inline bool SameValue(const String& a, const String& b) { return a == b && a.IsNull() == b.IsNull(); }
inline bool SameValue(int64_t a, int64_t b) { return a == b; }

/// Compares records by some of their fields.
template <class T, auto... kFields>
class RecordComparer {
 public:
  // Two nulls are equal and a single null equals nothing. The types must match too, so a derived
  // record never equals its base even when all compared fields agree.
  static bool Equals(const Ref<T>& a, const Ref<T>& b) {
    if (a == b) return true;
    return a && b && a.ActualType() == b.ActualType() && (SameValue((*a).*kFields, (*b).*kFields) && ...);
  }

  // The record must not be null, although Equals accepts null. Field order counts: values 2 then 3
  // give 2 * 397 = 794, xor 3 = 793, while 3 then 2 give 1189. The arithmetic is unsigned so that
  // overflow wraps.
  static int32_t GetHashCode(const Ref<T>& record) {
    constexpr uint32_t kMultiplier = 397;
    uint32_t hash = 0;
    ((hash = (hash * kMultiplier) ^ Hash((*record).*kFields)), ...);
    return static_cast<int32_t>(hash);
  }

 private:
  static uint32_t Hash(int32_t number) { return static_cast<uint32_t>(number); }
  // Folds the upper half into the lower, so ids that differ only in their high bits can still hash
  // apart; -1 folds to 0.
  static uint32_t Hash(int64_t number) { return static_cast<uint32_t>(number ^ (number >> 32)); }
  // A null text hashes to 0 without reaching std::hash. Equals still decides whether two texts
  // with the same hash match.
  static uint32_t Hash(const String& text) {
    return text.IsNull() ? 0 : static_cast<uint32_t>(std::hash<String>()(text));
  }
};

}  // namespace tarvil::inline network
