#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "network/records/battle/game.h"

namespace tarvil::battle {

/// The plate with the name, health and rank of whoever is under the crosshair.
class BotNameUi : public Component {
 public:
  /// An empty id hides the plate.
  void SetVisiblePlayerId(const String& id);

  /// The crosshair's ray starts here and runs along its forward direction.
  Handle<SceneObject> raycastObject;
  Handle<SceneObject> blockName;

  // These repeat in every frame while the plate is shown.
  SignalString onNameChange;
  SignalFloat onMaxHpChange;
  SignalFloat onHpChange;
  SignalInt onRankIndexChange;
  /// Never raised: the plate shows no flag.
  SignalString onFlagChange;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update);

  String visiblePlayerId;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
