#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tarvil::inline engine {

/// A set of root objects that are loaded and unloaded together. The `World` makes and owns scenes.
class Scene : public Tracked {
 public:
  Scene(String name, String path, int id) : name(std::move(name)), path(std::move(path)), id(id) {}

  /// False while it is still being loaded.
  bool IsLoaded() const { return loaded; }
  List<Handle<SceneObject>> RootObjects() const;
  /// On the root objects themselves, hidden ones too, in order.
  template <class T>
  List<Handle<T>> ComponentsOnRoots() const {
    auto found = List<Handle<T>>::Empty();
    for (const auto& root : roots) found.AddRange(root->GetComponents<T>());
    return found;
  }

  const String name;
  const String path;
  /// Never the same for two scenes, not even for two loads of one file.
  const int id;

 private:
  friend class SceneObject;
  friend class World;

  std::vector<std::shared_ptr<SceneObject>> roots;
  bool loaded = false;
};

}  // namespace tarvil::inline engine
