#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace tarvil::inline core {

class Tools {
 public:
  /// An active copy at the origin of `root`, at scale 1. It keeps the template's layers unless given one.
  static Handle<SceneObject> CreateInstance(const Handle<SceneObject>& original, const Handle<SceneObject>& root,
                                            std::optional<Layer> layer = std::nullopt);
  static void SetLayerRecursively(const Handle<SceneObject>& obj, Layer layer) { obj->SetLayerRecursively(layer); }
};

}  // namespace tarvil::inline core
