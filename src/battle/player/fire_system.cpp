/*
 * Carries out the local player's shots, from the trigger to the message for the server. OnUpdate
 * keeps what the crosshair's ray meets, and BangTurne settles the shot from that, so the outcome
 * is fixed before the bullet flies. The pause between shots and the reload are routines that mark
 * their progress in PlayerModel, which also holds the ammunition and the scope.
 */
#include "battle/player/fire_system.h"

#include "battle/bonuses/bonus_body.h"
#include "battle/matchmaking/model/current_game_status.h"
#include "battle/others/another_player_char.h"
#include "core/pools/pool_system.h"
#include "engine/async/waits.h"
#include "engine/base/math/random.h"
#include "engine/physics/rigidbody.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "ui/widgets/flashes.h"

namespace tarvil::battle {

TARVIL_REFLECT(FireSystem, Component) {
  TARVIL_FIELDS(PlayerModel, raycastObject, camera, alwaysHeadshot, shotFromZoomSpawn, projectile, shootSpeed,
                projectorWall, projectorEnemy, rEcoilControl, hitmark, audio, shootGun50Cal, reloadFull, volLowRange,
                volHighRange, reloadTime, rateOfFire, recoilForce);
  TARVIL_METHODS(BangTurne, Reload);
}

namespace {

/// The server's rate of fire is the number of milliseconds that a rifle takes off this interval.
constexpr float kSlowestIntervalMillis = 1200;
constexpr float kReloadSeconds = 2.15f;
constexpr float kRecoilAtFullForce = 100;
constexpr float kReloadVolume = 0.5f;
/// How far a decal's projector stands off the surface.
constexpr float kDecalOffset = 0.055f;

}  // namespace

void FireSystem::OnEnable() {
  subscriptions +=
      Network().AddEventListener(ClientEvents::battle::status, Handler<&FireSystem::ApplyPlayerValues>(this));
  // The listener hears only later events, so a state that is already there is read at once.
  ApplyPlayerValues();
}

void FireSystem::ApplyPlayerValues() {
  const Ref<PlayerState> state = CurrentGameStatus::Get()->GetMyPlayerState();
  if (!state) return;
  PlayerModel->ammoMax.Set(state->ammo);
  PlayerModel->ammoCurrent.Set(state->ammo);
  // A server value of 200 gives (1200 - 200) / 1000, or 1 second between shots; a higher value
  // shortens it.
  rateOfFire = (kSlowestIntervalMillis - state->rateOfFire) / 1000;
  reloadTime = kReloadSeconds;
  recoilForce = static_cast<float>(state->recoil) / kRecoilAtFullForce;
}

void FireSystem::OnUpdate() {
  hit = Physics::Raycast(raycastObject->GetPosition(), raycastObject->Forward());
  const Handle<Collider> collider = hit ? hit->collider : nullptr;
  // The search through the parents is skipped while the ray stays on one collider. The hit itself
  // is still renewed in every frame, because its point moves.
  if (std::exchange(lastCollider, collider) == collider) return;
  lastTarget = collider ? collider->sceneObject->GetComponentInParent<IShotTarget>() : nullptr;
}

void FireSystem::BangTurne() {
  if (!PlayerModel->canShoot.Get()) return;
  // With an empty magazine the trigger starts a reload, and no shot is sent.
  if (PlayerModel->ammoCurrent.Get() <= 0) return Reload();
  Fire();
  audio->PlayOneShot(shootGun50Cal, Random::Range(volLowRange, volHighRange));
  ReloadShortVol();
  LaunchBullet();
}

void FireSystem::Fire() {
  const Handle<SceneObject> decal = ResolveShot();
  if (aim) aim->SetTrigger(AShoot);
  rEcoilControl->StartRecoil(recoilForce, rateOfFire);
  PlayerModel->ammoCurrent.Set(PlayerModel->ammoCurrent.Get() - 1);
  // A bonus leaves no decal, and a shot that meets nothing has no point to put one on; PlaceDecal
  // reads the hit unchecked.
  if (decal && hit) PlaceDecal(decal);
}

Handle<SceneObject> FireSystem::ResolveShot() {
  if (const auto victim = lastTarget.As<AnotherPlayerChar>()) {
    victim->Hit();
    hitmark->Hitmark();
    const auto part = lastCollider ? lastCollider->GetComponent<PlayerBodyTypeComponent>() : nullptr;
    // A collider without a body part, or a victim already dead, is reported with the victim's id
    // but not as a hit.
    const bool isHit = part && !victim->isDead.Get();
    const bool isHeadshot = (isHit && part->bodyType == PlayerBodyType::head) || alwaysHeadshot;
    Network().Send(ClientApi::battle::playerShot,
                   {.damagePlayerId = victim->playerId, .isHeadshot = isHeadshot, .isHit = isHit});
    return projectorEnemy;
  }
  if (const auto bonus = lastTarget.As<BonusBody>()) {
    Network().Send(ClientApi::battle::shootBonus, {.bonusId = bonus->id, .isHit = true});
    bonus->Hit();
    return nullptr;
  }
  // A miss is reported as well, without a victim.
  Network().Send(ClientApi::battle::playerShot, {.isHeadshot = false, .isHit = false});
  return projectorWall;
}

void FireSystem::PlaceDecal(const Handle<SceneObject>& decal) const {
  const auto roll = static_cast<float>(Random::Range(0, 360));
  // The roll comes first, about the projector's own axis, so that holes differ; then its forward
  // direction is turned into the surface, against the normal.
  PoolSystem::Instantiate(decal, hit->point + hit->normal * kDecalOffset,
                          FromToRotation(-kForward, hit->normal) * AngleAxis(roll, kForward));
}

void FireSystem::LaunchBullet() const {
  if (!projectile) return;
  const bool isFromHip = shotSpawn && !PlayerModel->scope.active.Get();
  const SceneObject& origin = isFromHip ? *shotSpawn : *shotFromZoomSpawn;
  // The bullet flies from the muzzle to the point under the crosshair, because the muzzle lies off
  // the line of sight. Without a hit it follows the camera.
  const Vector3 direction = hit ? Normalized(hit->point - origin.GetPosition()) : camera->sceneObject->Forward();
  const auto bullet = PoolSystem::Instantiate(projectile, origin.GetPosition(), origin.GetRotation());
  bullet->GetComponent<Rigidbody>()->velocity = direction * shootSpeed;
}

Routine FireSystem::ReloadShortVol() {
  PlayerModel->betweenShoots.Set(true);
  co_await Delay(rateOfFire);
  PlayerModel->betweenShoots.Set(false);
  // The last round starts a reload by itself once the pause is over. A maximum of 0 is left out,
  // since a reload would leave the magazine empty.
  if (PlayerModel->ammoCurrent.Get() <= 0 && PlayerModel->ammoMax.Get() > 0) Reload();
}

void FireSystem::Reload() {
  // A second request during a reload is dropped, so two routines never refill side by side.
  if (!PlayerModel->weaponReloading.Get()) ReloadFireSystemVol();
}

Routine FireSystem::ReloadFireSystemVol() {
  PlayerModel->weaponReloading.Set(true);
  audio->PlayOneShot(reloadFull, kReloadVolume);
  // Read before the scope is closed on the next line, or the zoom could not be restored
  // afterwards.
  const bool wasInZoom = PlayerModel->scope.active.Get();
  PlayerModel->scope.active.Set(false);
  if (aim) aim->SetTrigger(AReload);
  co_await Delay(reloadTime);
  // A player who died meanwhile does not get the scope back, though the magazine is still filled.
  if (wasInZoom && !PlayerModel->isDead.Get()) PlayerModel->scope.active.Set(true);
  PlayerModel->ammoCurrent.Set(PlayerModel->ammoMax.Get());
  PlayerModel->weaponReloading.Set(false);
}

}  // namespace tarvil::battle
