#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace tarvil::battle {

/// Loads a location behind the loading screen, without matchmaking.
class LoadSceneByType : public Component {
 public:
  /// An ordinary focus change.
  static void LoadLevel(const String& sceneName);
  /// The location that the player has selected.
  static Task<> LoadLevelStaticAsync();
  /// A location that the scenes table lacks gives the table's first.
  static Task<> LoadLevelAsync(String nameLocation);
  static Task<> LoadAssets();
  /// Drops the menus' soldier; the next screen that needs him makes a new one.
  static void Clear();
};

}  // namespace tarvil::battle
