#pragma once

#include "engine/base/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::battle {

/// Kicks its object about the x axis after a shot.
class RecoilControl : public Component {
 public:
  /// Takes over from a kick under way, at the rotation that one has reached.
  void StartRecoil(float force, float duration);

  /// In degrees at force 1; negative is upwards.
  float maxAngle = -5;
  /// The share of the kick over the share of the time. The object stays where the curve ends.
  Curve animationCurve = Curve::EaseInOut();
  Signal<> onStart;
  Signal<> onComplete;

 private:
  Routine Kick(Quaternion target, float duration);

  Routine kick;
};

}  // namespace tarvil::battle
