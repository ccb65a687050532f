#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::inline core {

/// Gives its object back to the pool, on demand or some time after each enabling.
class ReturnToPoolSystem : public Component {
 public:
  Signal<> onDestroy;
  bool destroyAfterEnable = false;
  float lifeTime = 3;

  void Return();

 private:
  void OnEnable() override;
  Routine ReturnLater();
};

}  // namespace tarvil::inline core
