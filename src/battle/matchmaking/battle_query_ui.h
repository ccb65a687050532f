#pragma once

#include "battle/matchmaking/model/battle_tables.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/scene/signal.h"
#include "ui/bindings/uni_event.h"
#include "ui/scenes/scene_buttons.h"

namespace tarvil::battle {

/// Takes the player from a choice of battle into its scene. Disabling it abandons that silently.
class BattleQueryUI : public Component {
 public:
  using UniPropertyBattleRequest = ui::UniProperty<Ref<BattleRequestParams>>;

  void RequestBattle(const String& location, BattleType battleType);
  void GoToBattle(const Ref<BattleInfo>& battle);
  void GoToLocation(const String& sceneName) { sceneLoader->LoadScene(sceneName); }

  Handle<ui::SceneManagerUI> sceneLoader;
  SignalBool onShowChanged;
  UniPropertyBattleRequest onBattleRequest;
  Signal<> onFail;

 private:
  void OnDisable() override;
  void SetShowed(bool value);
  Task<> Enter(Task<Ref<BattleInfo>> answer, CancellationToken token);

  /// True from the request until it fails or the component is disabled.
  bool showed = false;
  CancellationSource underWay;
};

/// Asks for another battle of the type and location of the last one.
class RestartBattleUI : public Component {
 public:
  void Restart();

  Handle<BattleQueryUI> BattleQueryUi;
};

using SignalBattleType = Signal<BattleType>;

/// Holds a battle type for a button to pass on.
class BattleTypeSelector : public Component {
 public:
  void SetByIndex(int32_t index) { battleType = static_cast<BattleType>(index); }
  void Invoke() { onInvoke.Invoke(battleType); }

  BattleType battleType{};
  SignalBattleType onInvoke;
};

/// Shows its object, unless a battle is being played: then it goes to the loader's scene instead.
class WindowRequestGame : public Component {
 public:
  void StartRequestGame();
  void Hide() { sceneObject->Hide(); }

  Handle<ui::SelectSceneLoader> selectSceneLoader;
};

/// Sends an analytics event with the type and location of a battle.
void ReportBattleEvent(const String& eventName, BattleType battleType, const String& location);

}  // namespace tarvil::battle
