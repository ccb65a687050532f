/*
 * Plays the push service inside the process: the status goes out through a worker, tokens and
 * messages at once on the thread that supplies them. `Listen` and `SetToken` may come in either
 * order, as both end in `AnnounceToken`.
 */
#include "engine/platform/outside/push_provider.h"

#include <memory>

#include "engine/base/core/errors.h"
#include "engine/base/core/workers.h"

namespace tarvil::inline engine {

LocalPushProvider::~LocalPushProvider() {
  if (check.valid()) check.wait();
}

void LocalPushProvider::CheckDependencies(TextHandler onStatus) {
  // One check at a time, and none outlives the provider.
  if (check.valid()) check.wait();
  // The task cannot be copied, so it is shared. It holds its own copy of `status`, which later
  // changes do not reach.
  const auto answer = std::make_shared<std::packaged_task<void()>>(
      [onStatus = std::move(onStatus), status = status] { Guarded([&] { onStatus(status); }); });
  check = answer->get_future();
  Workers::Shared().Post([answer] { (*answer)(); });
}

void LocalPushProvider::Listen(TextHandler onToken, MessageHandler onMessage) {
  this->onToken = std::move(onToken);
  this->onMessage = std::move(onMessage);
  AnnounceToken();
}

void LocalPushProvider::SetToken(std::string value) {
  token = std::move(value);
  AnnounceToken();
}

void LocalPushProvider::Deliver(const PushMessage& message) const {
  if (onMessage) onMessage(message);
}

void LocalPushProvider::AnnounceToken() const {
  if (onToken && !token.empty()) onToken(token);
}

}  // namespace tarvil::inline engine
