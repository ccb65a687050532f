#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace tarvil::social {

/// Opens the chat screen on the talk with one player. Back returns to the screen that asked.
class ShowPrivateChatUi : public Component {
 public:
  void SetUUID(const String& uuid) { playerOpenUuid = uuid; }
  void Show();

  SceneReference chatScene;
  String playerOpenUuid;
};

}  // namespace tarvil::social
