#pragma once

#include "engine/async/cancellation.h"
#include "engine/base/math/curve.h"
#include "engine/scene/signal.h"
#include "engine/ui/graphics/image.h"
#include "ui/bindings/uni_event.h"
#include "ui/scenes/actions/async_actions.h"

namespace tarvil::ui {

/// An animation that covers or uncovers the screen.
class AsyncAction : public Component {
 public:
  virtual Task<> DoAction(float duration) = 0;
};

/// An animation that the scene supplies: `onStart` plays it, and its end calls `Complete`.
class AsyncActionOfSignals : public AsyncAction {
 public:
  Task<> DoAction(float duration) override;
  void Complete() { complete = true; }
  bool IsComplete() const { return complete; }

  Signal<> onStart;
  UniEventFloat onDurationChanged;

 private:
  bool complete = false;
};

/// Covers the screen, runs the action while showing its progress, and uncovers the screen.
class AsyncActionConsumerUI : public Component, public IAsyncActionConsumer {
 public:
  void Consume(Ref<IAsyncAction> asyncOperationDelegate) override { Run(std::move(asyncOperationDelegate)); }
  bool IsCovering() const override { return runs > 0; }

  SignalBool onTransition;
  Handle<AsyncAction> animatedIn;
  Handle<AsyncAction> animatedOut;
  UniEventFloat onProgress;

 private:
  void OnStart() override;
  Task<> Run(Ref<IAsyncAction> action);
  Task<> WaitAsyncOperation(Ref<IAsyncOperation> operation);
  Task<> AnimatedIn(float duration) { return animatedIn ? animatedIn->DoAction(duration) : Task<>(); }
  Task<> AnimatedOut(float duration) { return animatedOut ? animatedOut->DoAction(duration) : Task<>(); }

  int runs = 0;
};

/// Freezes the picture, runs the action under it, and fades the picture along the curve.
class AsyncActionSnapshotConsumerUI : public Component, public IAsyncActionConsumer {
 public:
  void Consume(Ref<IAsyncAction> asyncOperationDelegate) override { Run(std::move(asyncOperationDelegate)); }
  bool IsCovering() const override { return runs > 0; }

  Handle<RawImage> rawImage;
  float time = 2;
  Curve animationCurve = Curve::Linear();

 private:
  Task<> Run(Ref<IAsyncAction> action);

  CancellationSource latest;
  int runs = 0;
};

}  // namespace tarvil::ui
