/*
 * Registers the body parts and the component holding one for reflection.
 */
#include "battle/player/shot_target.h"

#include "engine/reflect/reflect.h"

namespace tarvil::battle {

TARVIL_ENUM(PlayerBodyType, body, head)
TARVIL_REFLECT(PlayerBodyTypeComponent, Component) { TARVIL_FIELDS(bodyType); }

}  // namespace tarvil::battle
