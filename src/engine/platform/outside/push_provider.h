#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/outside/outside_service.h"

namespace tarvil::inline engine {

struct PushMessage {
  std::string sender;
  std::map<std::string, std::string> data;
};

class LocalPushProvider;

/// The push-notification service. Its handlers may run on any thread.
class PushProvider : public OutsideService<PushProvider, LocalPushProvider> {
 public:
  using TextHandler = std::function<void(const std::string&)>;
  using MessageHandler = std::function<void(const PushMessage&)>;

  static constexpr const char* kAvailable = "available";

  /// `onStatus` hears `kAvailable`, or what is wrong.
  virtual void CheckDependencies(TextHandler onStatus) = 0;
  /// `onToken` hears the device's registration token as soon as there is one, and each one that replaces it.
  virtual void Listen(TextHandler onToken, MessageHandler onMessage) = 0;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;
};

/// Reports `status` from another thread, as a real service does, and records the topic requests.
class LocalPushProvider : public PushProvider {
 public:
  struct TopicRequest {
    std::string topic;
    bool subscribe = false;

    bool operator==(const TopicRequest&) const = default;
  };

  ~LocalPushProvider() override;

  void CheckDependencies(TextHandler onStatus) override;
  void Listen(TextHandler onToken, MessageHandler onMessage) override;
  void Subscribe(const std::string& topic) override { topicRequests.push_back({topic, true}); }
  void Unsubscribe(const std::string& topic) override { topicRequests.push_back({topic, false}); }

  /// There is no token until one is set.
  void SetToken(std::string value);
  void Deliver(const PushMessage& message) const;

  std::string status = kAvailable;
  std::vector<TopicRequest> topicRequests;

 private:
  void AnnounceToken() const;

  std::string token;
  TextHandler onToken;
  MessageHandler onMessage;
  std::future<void> check;
};

}  // namespace tarvil::inline engine
