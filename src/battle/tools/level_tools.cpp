/*
 * Lets parts of the battle be tried out on their own in test scenes. GameLevelTest and
 * SniperScopeTest set up the services on creation and do the rest of their work at start.
 * LevelToggle holds the wiring that the bonus and enemy switches share: turning the toggle on
 * makes the subclass spawn something, turning it off makes it end that again, with a handle kept
 * between the two.
 */
#include "battle/tools/level_tools.h"

#include "battle/player/sniper_scope_ui.h"
#include "core/pools/pool_system.h"
#include "core/services/services.h"
#include "engine/platform/window/display.h"

namespace tarvil::battle {

TARVIL_REFLECT(GameLevelTest, Component) { TARVIL_FIELDS(systemInfoText); }
TARVIL_REFLECT(LevelToggle, Component) { TARVIL_FIELDS(label); }
TARVIL_REFLECT(BonusTestUI, LevelToggle) { TARVIL_FIELDS(bonusName, bonusRoot, bonusPack); }
TARVIL_REFLECT(EnemyTestUI, LevelToggle) { TARVIL_FIELDS(anotherPlayerManager, spawnPoint, target); }
TARVIL_REFLECT(SniperScopeTest, Component) { TARVIL_FIELDS(root); }
TARVIL_ENUM(ComponentType, stand, sit, lie)
TARVIL_RECORD(StateSpawn, Record, component)
TARVIL_RECORD(StatsTest, Record, stats)
TARVIL_REFLECT(EditorCameraRotator, Component) {}
TARVIL_REFLECT(EnemyTester, Component) {}

namespace {

constexpr int kTestFrameRate = 60;

}  // namespace

// A test scene is opened without the start-up scene, and the battle's components need the network controller.
void GameLevelTest::OnCreate() { Services::InitServices(); }

void GameLevelTest::OnStart() {
  Display& display = Display::Get();
  display.targetFrameRate = kTestFrameRate;
  // With a sync count of 0 the target rate is not divided by it, so dynamic resolution reckons
  // with 60 on a 144 Hz display.
  display.vSyncCount = 0;
  systemInfoText.Invoke(
      fmt::format("graphicsDeviceType: {}\nrefreshRate: {}", display.graphicsDeviceType, display.refreshRate));
}

void LevelToggle::OnStart() {
  label->SetText(Caption());
  const auto toggle = GetComponent<Toggle>();
  // The toggle is reset silently and before the subscription, so SwitchOff does not run at start
  // when nothing has been spawned.
  toggle->SetOnWithoutNotify(false);
  toggle->onValueChanged.Subscribe(this, [this](bool on) { on ? SwitchOn() : SwitchOff(); });
}

void BonusTestUI::SwitchOn() {
  bonusBody = PoolSystem::Instantiate(bonusPack->GetBonusTemplate(bonusName), bonusRoot->GetPosition(),
                                      FromEuler(Vector3(0)), bonusRoot);
}

void BonusTestUI::SwitchOff() {
  // The handle may be empty, and then there is nothing to hit.
  if (bonusBody) bonusBody->Hit();
}

void EnemyTestUI::SwitchOn() {
  // The spawn point's id doubles as the player's id. SwitchOff relies on this to recognise and
  // remove the figure, so two toggles must not share a point.
  enemy = anotherPlayerManager->CreateAnotherPlayer(spawnPoint->idPoint, spawnPoint, spawnPoint->idPoint, target, true);
}

void EnemyTestUI::SwitchOff() {
  // Something else may have ended the figure meanwhile, and the pool given it to another point.
  if (enemy && enemy->playerId == spawnPoint->idPoint) enemy->isDead.Set(true);
  // Removal goes by id and follows the death mark. It runs even when the handle no longer refers
  // to this toggle's figure.
  anotherPlayerManager->RemovePlayer(spawnPoint->idPoint);
}

void SniperScopeTest::OnCreate() {
  Services::InitServices();
  PlayerModel = GetComponent<GamePlayerModel>();
  // An existing model on the object is preferred. Settling this on creation makes the model ready
  // for OnStart, which hands it to the views.
  if (!PlayerModel) PlayerModel = sceneObject->AddComponent<GamePlayerModel>();
}

void SniperScopeTest::OnStart() {
  // Inactive views are included, so that a scope switched on later already has its model.
  for (const auto& view : root->GetComponentsInChildren<AbstractSniperScopeUI>(Search::IncludeInactive)) {
    view->SetPlayerModel(PlayerModel);
  }
}

}  // namespace tarvil::battle
