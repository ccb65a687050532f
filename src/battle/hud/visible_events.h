#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// Lets a scene's bindings follow the showing and hiding of an object.
class VisibleEvents : public Component {
 public:
  void SetVisible(bool visible);

  Signal<> onStart;
  Signal<> onEnable;
  Signal<> onDisable;
  SignalBool onVisible;
  SignalBool onVisibleInverse;

 private:
  void OnStart() override { onStart.Invoke(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarvil::battle
