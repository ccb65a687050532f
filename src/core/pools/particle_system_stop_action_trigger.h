#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::inline core {

/// Raises `onStop` when the particle effect on its object has ended.
class ParticleSystemStopActionTrigger : public Component {
 public:
  Signal<> onStop;

 private:
  void OnCreate() override;
};

}  // namespace tarvil::inline core
