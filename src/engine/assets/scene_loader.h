#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/base/core/ref.h"
#include "engine/scene/scene.h"

namespace tarvil::inline engine {

enum class LoadMode {
  /// Replaces every loaded scene.
  Single,
  Additive,
};

/// A load or unload that is spread over frames.
struct SceneOperation {
  /// Where progress waits while activation is held.
  static constexpr float kReady = 0.9f;

  bool IsDone() const { return task.IsDone(); }

  float progress = 0;
  /// While false, the scene is held back once it has been read. Ask for that when starting the load: one that may
  /// go ahead is read and shown at once, within the frame's share of loading time.
  bool allowActivation = true;
  /// True for success; a failure has been logged.
  Task<bool> task;
};

/// Loads the scenes of the game's resources and of open bundles. A name is looked up in those lists, ignoring case.
class SceneLoader {
 public:
  /// The paths of the scenes that ship with the game.
  static List<String> BuildList();
  static bool CanLoad(std::string_view name);
  /// Starts reading the files of scenes that are about to be loaded on a worker, so that their loads take less of
  /// their frames. Changes nothing else: a load whose file is not read yet reads it itself.
  static void ReadAhead(const List<String>& names);

  /// Unset, with the reason logged, when there is no such scene or it cannot be read. Then nothing is unloaded.
  static Handle<Scene> Load(std::string_view name, LoadMode mode);
  /// Done when it returns, unless this frame has had its share of loading, or the activation is held.
  static Ref<SceneOperation> LoadAsync(std::string_view name, LoadMode mode, bool allowActivation = true);
  /// The scene goes on the next frame, so that a scene's own objects may ask for it and go on with their hooks.
  static Ref<SceneOperation> UnloadAsync(std::string_view name);
  /// The scene is gone when it returns. For a caller that none of the scene's objects has called.
  static Ref<SceneOperation> UnloadAtOnce(std::string_view name);
};

}  // namespace tarvil::inline engine
