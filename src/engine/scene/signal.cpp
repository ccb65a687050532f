/*
 * Calls a signal's scene-file bindings in list order, each under its own `Guarded`, skipping those
 * whose target is unset.
 */
#include "engine/scene/signal.h"

namespace tarvil::inline engine {

TARVIL_REFLECT(SignalBinding) { TARVIL_FIELDS(target, constant); }
TARVIL_REFLECT(SignalBase) { TARVIL_FIELDS(bindings); }

void SignalBase::RunBindings(const Value& raised) const {
  for (size_t i = 0; i < bindings.size(); ++i) {
    const SignalBinding& binding = bindings[i];
    if (!binding.target) continue;
    // A constant that has a type replaces whatever was raised.
    const Value& argument = binding.constant.GetType() ? binding.constant : raised;
    Guarded([&] { binding.member->Take(InstanceOf(*binding.target), argument); });
  }
}

}  // namespace tarvil::inline engine
