/*
 * Acts out what happens to another participant: hits, shots, reloads and death. Callers set the
 * observables or call the methods, and the figure answers with animation, sound and tracers.
 * Setting isDead runs the whole death: PlayDeath starts a cooldown that lets the body lie, clears
 * the flag and gives the object back to the pool.
 */
#include "battle/others/another_player_char.h"

#include "core/pools/pool_system.h"
#include "engine/async/waits.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(AnotherPlayerChar, Component) {
  TARVIL_FIELDS(onIsDead, onIsBot, onIsReady, playerId, spawnPoint, teamId, isEnemy, moveChar, humanSwitch,
                imageFindEnemy, hitBoxHead, hackTransform, bulletTemplate, barrel, audioSource, shootSound);
  TARVIL_METHODS(Hit, HitEnemyDamage, Reload, SwitchSkin, PlayDeath);
}

namespace {

constexpr float kTracerSpeed = 130;
constexpr float kSecondsBeforeReload = 1.5f;
constexpr float kSecondsLyingDead = 1.5f;
// Another player fires from across the map, so his shot is quieter than the quietest of one's own.
constexpr float kDistantShotVolume = 0.4f;

}  // namespace

void AnotherPlayerChar::OnCreate() {
  if (!moveChar) moveChar = GetComponent<Animator>();
  if (imageFindEnemy) imageFindEnemy->Hide();
  isDead.Subscribe(this, &AnotherPlayerChar::OnIsDeadChanged);
  isBot.Subscribe(this, [this](bool value) { onIsBot.Invoke(value); });
  isReady.Subscribe(this, [this](bool value) { onIsReady.Invoke(value); });
}

void AnotherPlayerChar::OnEnable() {
  EnabledChanged.Invoke(this, true);
  ResetHackTransform();
}

void AnotherPlayerChar::Hit() {
  if (isDead.Get()) return;
  moveChar->SetTrigger("Hit");
  ResetHackTransform();
}

void AnotherPlayerChar::Shot(Vector3 target) {
  moveChar->SetTrigger("Shoot");
  if (audioSource && shootSound) audioSource->PlayOneShot(shootSound, kDistantShotVolume);
  // The routine is not awaited, so the tracer leaves at once and the reload animation follows 1.5
  // seconds later.
  Reload();
  if (barrel) ShootBullet(barrel->GetPosition(), target);
}

void AnotherPlayerChar::ShootBullet(Vector3 from, Vector3 to) const {
  if (!barrel) return;
  const Handle<SceneObject> tracer = PoolSystem::Instantiate(bulletTemplate, from, barrel->GetRotation());
  // Normalizing keeps the speed the same at any distance: 130 units a second, so 65 units take
  // about half a second.
  tracer->GetComponent<Rigidbody>()->velocity = Normalized(to - from) * kTracerSpeed;
}

Routine AnotherPlayerChar::Reload() {
  co_await Delay(kSecondsBeforeReload);
  moveChar->SetTrigger("Reload");
}

void AnotherPlayerChar::OnIsDeadChanged(bool dead) {
  onIsDead.Invoke(dead);
  if (dead) PlayDeath();
}

void AnotherPlayerChar::PlayDeath() {
  moveChar->SetBool("Death", true);
  // An inactive figure gets no cooldown, so from here it is neither revived nor returned to the
  // pool.
  if (sceneObject->IsActiveInHierarchy()) DeadCooldown();
}

Routine AnotherPlayerChar::DeadCooldown() {
  co_await Delay(kSecondsLyingDead);
  // Cleared before the return, so that onIsDead reports false while the object is still out of the
  // pool.
  isDead.Set(false);
  PoolSystem::Return(sceneObject);
}

void AnotherPlayerChar::ResetHackTransform() const {
  if (hackTransform) hackTransform->SetLocalPosition(Vector3(0));
}

}  // namespace tarvil::battle
