/*
 * Registers the anchor's objects, view limits and sector settings for reflection.
 */
#include "battle/player/world_obj.h"

#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_REFLECT(WorldObj, Component) {
  TARVIL_FIELDS(spawnGG, center, rangeX, rangeY, sectorsCount, tiersCount, maxDistance);
}

}  // namespace tarvil::battle
