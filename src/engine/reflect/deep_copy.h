#pragma once

#include <unordered_map>

#include "engine/reflect/type_of.h"

namespace tarvil::inline engine {

/// Which objects have been copied, and their copies.
using CopyMap = std::unordered_map<const Tracked*, const Tracked*>;

/// Turns a plain copy into a deep one: gives it lists and records of its own, and points its handles at the copies of
/// their targets. Assets, and handles to what was not copied, stay shared.
void Unshare(Instance value, const CopyMap& copies = {});

template <class T>
T DeepCopy(T value) {
  Unshare(ViewOf(value));
  return value;
}

}  // namespace tarvil::inline engine
