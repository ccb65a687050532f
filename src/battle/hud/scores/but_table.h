#pragma once

#include "engine/base/core/event.h"
#include "engine/scene/component.h"

namespace tarvil::battle {

/// The button that opens and closes the menu during a battle.
class ButTable : public Component {
 public:
  void OpenMenu();

  Handle<SceneObject> deadMenu;

 private:
  void OnStart() override;
  void OnDestroy() override { subscriptions.Clear(); }

  bool onMenu = false;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
