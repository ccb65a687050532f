#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tarvil::social {

/// Opens a player's profile. Back returns to the screen that asked.
class ShowProfileUI : public Component {
 public:
  void SetPlayerUUID(const String& uuid) { playerUUID = uuid; }
  void Show();
  void ShowPlayer(const String& uuid);

  SceneReference profileScene;
  String playerUUID;
};

}  // namespace tarvil::social
