#pragma once

#include "engine/scene/world.h"

namespace tarvil {

/// The first component of that class on an active object; unset when there is none.
template <class T>
Handle<T> The() {
  return World::Current().FindComponent<T>();
}

template <class T>
int CountOf() {
  return World::Current().FindComponents<T>().Count();
}

}  // namespace tarvil
