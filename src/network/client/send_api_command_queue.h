#pragma once

#include "engine/base/core/observable.h"

namespace tarvil::inline network {

/// Counts the plain `Send`s of one command that are under way. Others only read and subscribe.
class SendApiCommandQueue : public Tracked {
 public:
  explicit SendApiCommandQueue(Observable<bool>& connected) {
    queueSize.Subscribe(this, [this](int32_t size) { queueEmpty.Set(size == 0); });
    queueEmpty.Subscribe(this, &SendApiCommandQueue::Refresh);
    connectedToServer.Subscribe(this, &SendApiCommandQueue::Refresh);
    connected.Subscribe(this, [this](bool value) { connectedToServer.Set(value); });
  }

  void OnSendRequest() { queueSize.Set(queueSize.Get() + 1); }
  void OnReply() { queueSize.Set(queueSize.Get() - 1); }

  Observable<int32_t> queueSize{0};
  Observable<bool> queueEmpty{true};
  Observable<bool> connectedToServer{false};
  /// None is under way, and its server is connected.
  Observable<bool> canUseCommand{false};

 private:
  void Refresh() { canUseCommand.Set(queueEmpty.Get() && connectedToServer.Get()); }
};

}  // namespace tarvil::inline network
