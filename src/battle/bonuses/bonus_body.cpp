/*
 * Lets a pickup be hit once each time it is enabled, returns it to its pool, and finds pickup
 * templates by name.
 */
#include "battle/bonuses/bonus_body.h"

#include "core/pools/pool_system.h"
#include "engine/reflect/reflect.h"
#include "engine/render/effects/particle_system.h"

namespace tarvil::battle {

TARVIL_REFLECT(BonusBody, Component) {
  TARVIL_FIELDS(bonus, id, onHit, onReset);
  TARVIL_METHODS(Hit, Destroy);
}
TARVIL_REFLECT(LevelBonusPack, Asset) { TARVIL_FIELDS(bonusTemplates); }

void BonusBody::OnEnable() {
  // A pooled object comes back with the flag from its former use, and could not be hit again
  // without this.
  hit = false;
  onReset.Invoke();
  for (const auto& particles : sceneObject->GetComponentsInChildren<ParticleSystem>()) particles->Rewind();
}

void BonusBody::Hit() {
  // The flag is set before the signal, so a hit raised by a listener is ignored too.
  if (!std::exchange(hit, true)) onHit.Invoke();
}

void BonusBody::Destroy() { PoolSystem::Return(sceneObject, false); }

Handle<BonusBody> LevelBonusPack::GetBonusTemplate(const String& bonusName) const {
  return bonusTemplates.Find([&](const Handle<BonusBody>& pickup) { return pickup->bonus == bonusName; });
}

}  // namespace tarvil::battle
