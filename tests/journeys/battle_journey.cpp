/*
 * Plays a battle for the tests by working the on-screen controls and waiting for the game's state
 * to follow. Entering a battle silences the bots, fetches the location if needed and returns once
 * the countdown has gone. A shot then runs through waiting for the rifle, dragging the view onto
 * the target, tapping and waiting out the recoil. The helpers look the player up in the current
 * world on each call, so they keep working after a scene is replaced.
 */
#include "journeys/battle_journey.h"

#include "battle/matchmaking/battle_query_ui.h"
#include "content/download/download_assets_service.h"
#include "core/services/services.h"
#include "engine/scene/world.h"
#include "ui/scenes/preload_scene_dispatcher.h"

namespace tarvil {
namespace {

// The collider's centre is in local space and has to be transformed. An object without a collider
// is aimed at by its own origin, which lets a bare scene object serve as a target.
Vector3 MiddleOf(const Handle<SceneObject>& object) {
  const auto collider = object->GetComponent<Collider>();
  return object->TransformPoint(collider ? collider->GetSolid().center : Vector3(0));
}

}  // namespace

void BattleJourney::EnterBattle(const String& location, BattleType type) {
  // This comes first so that the bots are already quiet when the battle starts.
  Server().Control({{"holdFire", true}});
  if (!ui::Scenes().IsSceneCanLoad(location)) {
    const auto download = Services::Get<content::DownloadAssetsService>()->LoadAssetsAsync({location});
    player->WaitUntil([&] { return download.IsDone(); }, "the location's download");
  }

  const auto object = SceneObject::Create("TestQuery");
  const auto query = object->AddComponent<battle::BattleQueryUI>();
  query->sceneLoader = object->AddComponent<ui::SceneManagerUI>();
  query->RequestBattle(location, type);
  WaitForBattle();
}

void BattleJourney::WaitForBattle() {
  // The order matters: before the battle scene is up there is no "Preparation" either, and waiting
  // for it to go would succeed too early.
  player->Wait("Zoom");
  player->WaitUntilGone("Preparation");
}

// Drags, measures what is left and drags again. With a look speed of 1, a turn of 3 degrees is 3 /
// 0.03 = 100 pixels. One of 10 degrees would be 333, so it is cut to 250 and the next pass does
// the rest. The number of drags is bounded, so the loop ends even if the target keeps moving.
void BattleJourney::AimAt(const Handle<SceneObject>& target) {
  constexpr float kDegreesPerPixel = 0.03f;
  constexpr float kLongestDrag = 250;
  constexpr float kCloseEnoughDegrees = 0.02f;
  constexpr int kMostDrags = 40;
  const battle::MouseLook& look = *Sniper().mouseLook;
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const Vector3 wanted = look.NormalizeRotation(ToEuler(LookRotation(MiddleOf(target) - look.cam->GetPosition())));
    // The error is taken from targetRot, not from currentRot, which trails behind it; measuring
    // the trailing view would turn too far. The vertical part is subtracted the other way round
    // because pitch runs against the drag.
    const Vector2 turn(wanted.y - look.targetRot.y, look.targetRot.x - wanted.x);
    if (glm::length(turn) < kCloseEnoughDegrees) break;
    player->Drag("Aim", glm::clamp(turn / (look.speed * kDegreesPerPixel), -kLongestDrag, kLongestDrag));
  }
  player->WaitUntil([&] { return glm::distance(look.currentRot, look.targetRot) < kCloseEnoughDegrees; },
                    "the view coming to rest");
}

void BattleJourney::ShootAt(const Handle<SceneObject>& target) {
  WaitForRifle();
  AimAt(target);
  Fire();
}

void BattleJourney::Fire() {
  WaitForRifle();
  player->Tap("Fire");
  player->WaitUntil([] { return !Model().betweenShoots.Get(); }, "the end of the recoil");
}

void BattleJourney::WaitForRifle() {
  player->WaitUntil([] { return Model().canShoot.Get(); }, "the rifle being ready");
}

void BattleJourney::GetKilled() {
  Server().Control({{"ambush", true}});
  player->Wait("DeadScreen");
}

battle::Player& BattleJourney::Sniper() { return *World::Current().FindComponent<battle::Player>(); }

List<BattleJourney::Figure> BattleJourney::Enemies() {
  const auto manager = World::Current().FindComponent<battle::AnotherPlayerManager>();
  return manager->GetAllPlayers().Where([](const Figure& figure) { return figure->isEnemy; });
}

// The first thing that the ray meets has to be this very object. Another hit box of the same enemy
// in front of it counts as cover, and a ray that meets nothing gives false.
bool BattleJourney::IsInSight(const Handle<SceneObject>& part) {
  const Vector3 eye = Sniper().ggTransform->GetPosition();
  const auto hit = Physics::Raycast(eye, Normalized(MiddleOf(part) - eye));
  return hit && hit->collider->sceneObject == part;
}

Ref<StatsCollection> BattleJourney::StatsOf(const String& playerId) {
  return battle::CurrentGameStatus::Get()->GetPlayerById(playerId)->stats;
}

void BattleJourney::Picture(std::string_view name) {
  if (const char* folder = std::getenv("TARVIL_SHOTS")) drive::Driver::Shot(Path(folder) / fmt::format("{}.png", name));
}

}  // namespace tarvil
