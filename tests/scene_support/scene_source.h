#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace tarvil {

/// Loads a scene from YAML written in the test, which may use the game's theme, templates and assets.
/// Throws `DocumentError` for a mistake in it.
Handle<Scene> LoadSceneSource(const std::string& yaml, const std::string& name = "Test");

/// The first active or hidden object of that name in any loaded scene, and its component; they throw when there is
/// none.
Handle<SceneObject> ObjectNamed(std::string_view name);

template <class T>
Handle<T> ComponentOn(std::string_view name) {
  return &*ObjectNamed(name)->GetComponent<T>();
}

}  // namespace tarvil
