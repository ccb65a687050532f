#pragma once

#include "battle/player/fire_system.h"
#include "battle/player/mouse_look.h"
#include "battle/player/sniper_scope_ui.h"
#include "battle/player/world_obj.h"
#include "engine/async/cancellation.h"
#include "engine/async/tween.h"
#include "engine/ui/graphics/image.h"
#include "network/records/battle/game.h"
#include "ui/scenes/scene_readiness.h"

namespace tarvil::battle {

class AnotherPlayerManager;

/// Which rifle model is in the player's hands.
struct RifleInfo {
  bool operator==(const RifleInfo&) const = default;

  String name;
  String camo;
};

/// The local sniper: stands at the level's firing position, holds the rifle, and shows what the server says of hits,
/// death and the battle's end. It sits on a root object, and its scene is ready once the rifle is.
class Player : public Component, public ui::ISceneAsync {
 public:
  void RespawnPlayer();
  void Die();
  void TakeHitMark();
  void TestFade() { TakeHitMark(); }
  static void SetActive(const List<Handle<SceneObject>>& objects, bool active);
  void OnGameResurrection() { deadMenu->Hide(); }
  bool IsInZoom() const { return PlayerModel->scope.active.Get(); }
  /// Nothing without an own participant.
  static std::optional<RifleInfo> GetRifleInfo();

  Ref<ui::IAsyncOperation> OnLoadSceneAsync() override;
  Ref<ui::IAsyncOperation> OnUnloadSceneAsync() override;

  Handle<GamePlayerModel> PlayerModel;
  Handle<MouseLook> mouseLook;
  Handle<FireSystem> fireSystem;

  /// Found in the scene unless set. The next two are taken from it at the start.
  Handle<WorldObj> worldObj;
  Handle<SceneObject> spawnGG;
  Handle<SceneObject> center;
  /// The body, which is placed and turned.
  Handle<SceneObject> ggTransform;
  /// Where the others' shots at the player are drawn to.
  Handle<SceneObject> hitTarget;
  Handle<SceneObject> gunRoot;

  Handle<SceneObject> deadTime;
  Handle<SceneObject> deadMenu;
  /// Covers the screen at a hit and at death.
  Handle<Image> hitmark;
  /// The plain view, then the one for a rifle with smart modules.
  List<Handle<AbstractSniperScopeUI>> sniperScopes;

  Handle<AudioSource> audioSource;
  Ref<AudioClip> hitSound;
  Ref<AudioClip> deathSound;

  /// Carries the attacker's figure.
  SignalTransform onTakeHit;
  /// Seconds until a respawn is possible.
  SignalInt onDieCountdownChange;
  Signal<> onGameFinished;
  Signal<> onGameNotFinished;
  ui::UniEventBool onRestartEnabled;
  ui::UniEventBool onRifleReady;

 private:
  void OnCreate() override { onRestartEnabled.Invoke(false); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnDestroy() override { rifleLoad.Cancel(); }

  void Setup();
  void TakePosition();
  void ChooseScope(bool isSmart);
  void SetSniperScopeUI(const Handle<AbstractSniperScopeUI>& view);

  void UpdateStatus();
  void UpdatePlayerStatus();
  Routine PlayDeath();
  void OnEventGamePlayerShot(const Ref<GamePlayerShotData>& shot);
  void ShowAttacker(const String& attackerId);
  void OnGameEndGame(const Ref<GameEndGameData>& end);
  void OnAccountInfoChange();

  void LoadRiffleAsync();
  Task<> LoadRifle(RifleInfo rifle, CancellationToken token);
  Task<> PutRifleInHands(RifleInfo rifle, CancellationToken token);
  Task<> WaitForRifle();

  Handle<AbstractSniperScopeUI> sniperScopeUi;
  Handle<AnotherPlayerManager> anotherPlayerManager;
  std::optional<RifleInfo> currentRiffleInfo;
  CancellationSource rifleLoad;
  bool rifleLoading = false;
  bool isDie = false;
  Routine death;
  Tween hitFade;
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
