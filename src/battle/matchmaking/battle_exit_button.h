#pragma once

#include "network/records/common.h"
#include "ui/scenes/scene_buttons.h"

namespace tarvil::battle {

/// The screen that each type of battle leads back to.
class SceneByBattleType : public Asset {
 public:
  struct Item {
    BattleType battleType{};
    SceneReference scene;
  };

  String SceneNameFor(BattleType battleType) const;

  SceneReference defaultScene;
  List<Item> items;
};

/// Leaves the battle, whatever the server answers. The connection stays until the next battle replaces it.
class BattleExitButton : public Component {
 public:
  void OnButtonClick();
  /// Only tells the server.
  void Leave();

  Ref<SceneByBattleType> selector;
  Handle<ui::SceneManagerUI> sceneManager;
};

}  // namespace tarvil::battle
