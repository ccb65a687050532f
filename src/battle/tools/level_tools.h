#pragma once

#include "battle/bonuses/bonus_body.h"
#include "battle/others/another_player_manager.h"
#include "battle/player/game_player_model.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"

namespace tarvil::battle {

/// Runs a test level at 60 frames a second, and says what it is drawn on.
class GameLevelTest : public Component {
 public:
  SignalString systemInfoText;

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// A labelled toggle, on its own object, that puts something into the level and takes it away again.
class LevelToggle : public Component {
 public:
  Handle<Text> label;

 private:
  void OnStart() override;

  virtual String Caption() const = 0;
  virtual void SwitchOn() = 0;
  virtual void SwitchOff() = 0;
};

class BonusTestUI : public LevelToggle {
 public:
  String bonusName;
  Handle<SceneObject> bonusRoot;
  Ref<LevelBonusPack> bonusPack;

 private:
  String Caption() const override { return bonusName; }
  void SwitchOn() override;
  void SwitchOff() override;

  Handle<BonusBody> bonusBody;
};

class EnemyTestUI : public LevelToggle {
 public:
  Handle<AnotherPlayerManager> anotherPlayerManager;
  Handle<EnemySpawnPoint> spawnPoint;
  /// What the figure looks at.
  Handle<SceneObject> target;

 private:
  String Caption() const override { return spawnPoint->idPoint; }
  void SwitchOn() override;
  void SwitchOff() override;

  Handle<AnotherPlayerChar> enemy;
};

/// Gives every scope view below `root` a player model of its own: that of its object, added if need be.
class SniperScopeTest : public Component {
 public:
  Handle<SceneObject> root;

 private:
  void OnCreate() override;
  void OnStart() override;

  Handle<GamePlayerModel> PlayerModel;
};

enum class ComponentType { stand = 1, sit = 2, lie = 3 };

struct StateSpawn : Record {
  ComponentType component = ComponentType::stand;
};

struct StatsTest : Record {
  List<Stat> stats;
};

// These only mark an object.
class EditorCameraRotator : public Component {};
class EnemyTester : public Component {};

}  // namespace tarvil::battle
