/*
 * Drives a timed animation: while the component is enabled, an update turns the elapsed seconds
 * into a share of the duration and sends it through the main curve and the curve of each node.
 * Reaching the end disables the component, which is what fires onStop.
 */
#include "metagame/tournaments/widgets/ui_timer_with_events.h"

#include "engine/async/time.h"

namespace tarvil::metagame {

TARVIL_REFLECT(UITimerWithEvents::Node) { TARVIL_FIELDS(onNormalizedTimeChange, animationCurve); }

TARVIL_REFLECT(UITimerWithEvents, Component) {
  TARVIL_FIELDS(time, timeleft, startOnCreate, modified, animationCurve, nodes, onNormalizedTimeChange, onStart,
                onStop);
  TARVIL_METHODS(StartAnimation, ChangeNormalizeTime);
}

void UITimerWithEvents::OnCreate() {
  if (modified) return;
  if (startOnCreate) return StartAnimation();
  SetEnabled(false);
}

void UITimerWithEvents::StartAnimation() {
  modified = true;
  onStart.Invoke();
  timeleft = 0;
  SetEnabled(true);
}

void UITimerWithEvents::OnUpdate() {
  // With time 0.1 and frames of 0.04, the curves get 0, 0.4, 0.8 and then, cut back from 0.12,
  // exactly 1.
  timeleft = std::min(timeleft, time);
  ChangeNormalizeTime(time > 0 ? timeleft / time : 1);
  if (timeleft >= time) SetEnabled(false);
  timeleft += Time::UnscaledDelta();
}

void UITimerWithEvents::ChangeNormalizeTime(float normalizedTime) {
  onNormalizedTimeChange.Invoke(animationCurve.Evaluate(normalizedTime));
  for (const Node& node : nodes) node.onNormalizedTimeChange.Invoke(node.animationCurve.Evaluate(normalizedTime));
}

}  // namespace tarvil::metagame
