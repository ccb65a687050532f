/*
 * Lists the fields of the post effect for reflection; it draws nothing itself.
 */
#include "engine/render/effects/post_effect.h"

#include "engine/reflect/reflect.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(PostEffect, Component) { TARVIL_FIELDS(aberration, saturation, tint); }

}  // namespace tarvil::inline engine
