/*
 * A handle keeps its lifeline after the target dies; without one, it never had a target.
 */
#include "engine/base/core/tracked.h"

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

void HandleBase::ThrowGone() const {
  ThrowNull(lifeline ? "A destroyed object was used." : "A handle that was never set was used.");
}

}  // namespace tarvil::inline engine
