/*
 * Covers the screen while an action changes scenes beneath it. AsyncActionConsumerUI animates a
 * cover in, awaits the action and animates it out; AsyncActionSnapshotConsumerUI starts the action
 * under a captured image and fades that image out. AsyncActionOfSignals hands an animation to
 * listeners and waits for them to report its end.
 */
#include "ui/scenes/transitions/transition_consumers.h"

#include "core/settings/saved_settings.h"
#include "engine/async/waits.h"
#include "engine/render/screen.h"
#include "engine/ui/input/input_system.h"

namespace tarvil::ui {
namespace {

/// A pause of no time costs no frame.
Task<> Pause(float seconds) {
  if (seconds > 0) co_await Delay(seconds);
}

}  // namespace

TARVIL_REFLECT(AsyncAction, Component) {}

TARVIL_REFLECT(AsyncActionOfSignals, AsyncAction) {
  TARVIL_FIELDS(onStart, onDurationChanged);
  TARVIL_METHODS(Complete, IsComplete);
}

TARVIL_REFLECT(AsyncActionConsumerUI, Component) { TARVIL_FIELDS(onTransition, animatedIn, animatedOut, onProgress); }
TARVIL_REFLECT(AsyncActionSnapshotConsumerUI, Component) { TARVIL_FIELDS(rawImage, time, animationCurve); }

Task<> AsyncActionOfSignals::DoAction(float duration) {
  // Reset before the signals, so that a listener that completes at once, inside onStart, is not
  // missed.
  complete = false;
  onDurationChanged.Invoke(duration);
  onStart.Invoke();
  co_await Until([this] { return complete; });
}

void AsyncActionConsumerUI::OnStart() {
  // Run may have begun before this hook, and its cover must then stay.
  if (runs == 0) onTransition.Invoke(false);
}

Task<> AsyncActionConsumerUI::Run(Ref<IAsyncAction> action) {
  ++runs;
  const ScopeGuard uncover([this] {
    // Runs can overlap, and only the last to end lifts the cover, even if it ends by a throw.
    if (--runs == 0) onTransition.Invoke(false);
  });
  onProgress.Invoke(0);
  onTransition.Invoke(true);
  // A copy, so that a settings change during the transition does not affect this run.
  const SavedSettings settings = *SavedSettings::Instance();

  co_await AnimatedIn(settings.sceneTransitionInTime);
  co_await NextFrame();
  co_await Pause(settings.sceneTransitionInPauseTime);
  co_await WaitAsyncOperation(action->Invoke());
  co_await Pause(settings.sceneTransitionOutPauseTime);
  co_await NextFrame();
  co_await AnimatedOut(settings.sceneTransitionOutTime);
}

Task<> AsyncActionConsumerUI::WaitAsyncOperation(Ref<IAsyncOperation> operation) {
  while (!operation->IsDone()) {
    onProgress.Invoke(operation->Progress());
    co_await NextFrame();
  }
  // Reports the final value, also for an operation that was done from the start.
  onProgress.Invoke(operation->Progress());
}

Task<> AsyncActionSnapshotConsumerUI::Run(Ref<IAsyncAction> action) {
  const CancellationToken run = latest.Restart();
  ++runs;
  const ScopeGuard uncover([this] { --runs; });
  const InputBlock block = InputSystem::Get().Block();
  // The image is hidden until the frame ends, so that the capture does not contain it.
  rawImage->sceneObject->Hide();
  co_await EndOfFrame(run);

  rawImage->SetTexture(Screen::Capture());
  rawImage->SetColor(Color::White());
  rawImage->sceneObject->Show();
  // Not awaited: the fade takes its own time, whether or not the action has finished.
  action->Invoke();

  // With a time of zero the loop is skipped, which also avoids the division by it. Otherwise 0.25
  // of 0.5 seconds reads the curve at 0.5.
  for (float elapsed = 0; elapsed < time;) {
    co_await NextFrame(run);
    elapsed += Time::Delta();
    rawImage->SetAlpha(animationCurve.Evaluate(elapsed / time));
  }
  rawImage->SetTexture(nullptr);
}

}  // namespace tarvil::ui
