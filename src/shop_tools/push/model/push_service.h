#pragma once

#include "core/frame/action_thread_safe.h"
#include "core/services/service.h"
#include "engine/platform/outside/push_provider.h"
#include "engine/scene/component.h"
#include "network/records/player/account.h"

namespace tarvil::shop_tools {

/// Owns the device's push token, hands it to the lobby, and keeps the game-events topic in step with the player's
/// notification settings.
class PushService : public Tracked, public IService {
 public:
  static constexpr const char* GAME_EVENTS = "gameEvents";

  /// Once; later calls do nothing.
  void Init();
  void CheckStats(const Ref<StatsCollection>& stats);
  void SubscribeOnGameEvents(bool subscribe);
  void OnTokenReceived(const String& newToken);
  void SetToken(const String& newToken);
  void OnAuthorizeChange(bool authorized);
  void OnMessageReceived(const PushMessage& message);

  String token;
  /// The lobby has accepted the token that is held now.
  bool tokenApplied = false;
  bool init = false;

 private:
  void TrySendToken();
  void OnAccountInfo(const Ref<AccountInfo>& account) { CheckStats(account->stats); }
  void OnAccountInfoChanged(const Ref<AccountInfoChanged>& change) { CheckStats(change->stats); }

  std::optional<bool> _subscribeOnGameEvents;
  Subscriptions subscriptions;
};

/// Starts the push service of the device and hands what it reports to `PushService` on the main thread.
class PushSdkService : public Component, public IService {
 public:
  /// On an object of its own, named after the class.
  static Handle<PushSdkService> Create();

  Handle<PushService> pushService;
  /// What the device's local push service hands out as its registration token.
  String localToken = "local-push-token";

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnStatus(std::string status);
  void OnToken(std::string newToken) { pushService->OnTokenReceived(newToken); }
  void OnMessage(PushMessage message) { pushService->OnMessageReceived(message); }

  ActionThreadSafe<std::string> statusHandOver;
  ActionThreadSafe<std::string> tokenHandOver;
  ActionThreadSafe<PushMessage> messageHandOver;
};

}  // namespace tarvil::shop_tools
