#include "engine/platform/outside/push_provider.h"

#include "engine/base/core/workers.h"

namespace tarvil::inline engine {

void LocalPushProvider::CheckDependencies(TextHandler onStatus) {
  Workers::Shared().Post([onStatus = std::move(onStatus), status = status] { onStatus(status); });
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
