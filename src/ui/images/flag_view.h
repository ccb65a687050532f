#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::ui {

/// Hands out the default flag at once, and then the one that was asked for last.
class FlagView : public Component {
 public:
  SignalSprite onSpriteChange;
  Ref<Sprite> defaultSprite;

  void SetFlag(String flagName) { LoadImagesAsync(std::move(flagName)); }
  Task<> LoadImagesAsync(String flagName);

 private:
  CancellationSource latest;
};

}  // namespace tarvil::ui
