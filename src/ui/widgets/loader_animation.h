#pragma once

#include "engine/scene/component.h"

namespace tarvil::ui {

/// A spinner that turns in steps, slowing down and speeding up once in each round.
class LoaderAnimation : public Component {
 public:
  /// The present pause between steps, in seconds.
  float speedTime = 0.03f;
  /// By how much a step may change that pause.
  float delayTime = 0.05f;
  float rotateAngle = 30;

  /// Runs beside any turning that is under way.
  Routine StartFlip();

 private:
  void OnEnable() override { StartFlip(); }
};

}  // namespace tarvil::ui
