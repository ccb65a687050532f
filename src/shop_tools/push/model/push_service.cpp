/*
 * Connects the device's push provider with the lobby and the player's notification settings.
 * `PushSdkService` first asks the provider for its status and, if it is available, initialises
 * `PushService` and starts listening; tokens and messages then pass through thread-safe
 * hand-overs. `PushService` holds the token and tries to send it whenever one is set or the player
 * is authorized, until the lobby accepts it. Separately, it turns account stats into a
 * subscription to the game-events topic.
 */
#include "shop_tools/push/model/push_service.h"

#include "core/game_state/game_info.h"
#include "core/game_state/lobby_authorization_service.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/reflect/reflect.h"
#include "network/protocol/account_api.h"
#include "network/protocol/user_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::shop_tools {

TARVIL_REFLECT(PushService, Tracked) { TARVIL_FIELDS(token, tokenApplied, init); }
TARVIL_REFLECT(PushSdkService, Component) { TARVIL_FIELDS(localToken); }

void PushService::Init() {
  if (std::exchange(init, true)) return;
  subscriptions +=
      LobbyAuthorizationService::Get().AddAuthorizedChangeListener({this, &PushService::OnAuthorizeChange});
  subscriptions +=
      Network().AddEventListener(ClientEvents::account::account_info, Handler<&PushService::OnAccountInfo>(this));
  subscriptions += Network().AddEventListener(ClientEvents::account::account_info_change,
                                              Handler<&PushService::OnAccountInfoChanged>(this));
  // An account that was loaded before the listeners were added raises no event for them, so its
  // settings are read here.
  if (const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo) CheckStats(account->stats);
}

void PushService::CheckStats(const Ref<StatsCollection>& stats) {
  Ref<UserSettingsData> settings;
  // Stats without settings say nothing about the player's wish, so the subscription stays as it
  // is.
  if (!stats || !stats->TryGetStatValue(TypedClientStats::settings, settings) || !settings) return;
  const Ref<UserNotificationSettingsData>& notification = settings->notification;
  // Settings that have no notification part count as a refusal and end the subscription.
  SubscribeOnGameEvents(notification && notification->enabled && notification->gameEvents);
}

void PushService::SubscribeOnGameEvents(bool subscribe) {
  // The optional starts empty and then equals neither true nor false, so the first call reaches
  // the provider even with false. After that, only a change does.
  if (_subscribeOnGameEvents == subscribe) return;
  _subscribeOnGameEvents = subscribe;
  if (subscribe) {
    PushProvider::Get().Subscribe(GAME_EVENTS);
  } else {
    PushProvider::Get().Unsubscribe(GAME_EVENTS);
  }
}

void PushService::OnTokenReceived(const String& newToken) {
  // The token addresses this device, so it stays out of the log.
  Log::Info("PushService: a registration token was received");
  SetToken(newToken);
}

void PushService::SetToken(const String& newToken) {
  // A token that replaces an accepted one must reach the lobby too.
  if (newToken != token) tokenApplied = false;
  token = newToken;
  // Setting the same token again resends it only if it has not been accepted yet.
  TrySendToken();
}

void PushService::OnAuthorizeChange(bool authorized) {
  // Sends a token that arrived before the player was authorized, or whose earlier sending failed.
  if (authorized) TrySendToken();
}

void PushService::TrySendToken() {
  // An update without a token would count as applied and keep the real one from ever being sent.
  if (tokenApplied || token.empty()) return;
  // The copy lets the reply be matched to its token. If A is sent and B replaces it before the
  // answer, A's success does not mark B as applied.
  const String sent = token;
  Network().Send(ClientApi::user::update, {.pushId = sent}, {this, [this, sent](const NetworkReply<NoReply>& reply) {
                                                               // After an error the flag stays false, so the next
                                                               // `SetToken` or authorization tries again.
                                                               if (!reply.HasError() && sent == token)
                                                                 tokenApplied = true;
                                                             }});
}

void PushService::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message from: {}", message.sender);
}

Handle<PushSdkService> PushSdkService::Create() {
  return SceneObject::CreatePersistent("PushSdkService")->AddComponent<PushSdkService>();
}

void PushSdkService::OnStart() {
  pushService = Services::Get<PushService>();
  // With any other provider the cast gives null, and `localToken` is not used.
  if (auto* local = dynamic_cast<LocalPushProvider*>(&PushProvider::Get()); local && !localToken.empty()) {
    local->SetToken(localToken);
  }
  Log::Info("PushSdkService: starting the push service");
  // Set before the check starts, so a status that comes back at once already finds its action.
  statusHandOver.SetAction({this, &PushSdkService::OnStatus});
  PushProvider::Get().CheckDependencies([this](const std::string& status) { statusHandOver.Invoke(status); });
}

void PushSdkService::OnStatus(std::string status) {
  if (status != PushProvider::kAvailable) {
    Log::Error("PushSdkService: the push service is not available: {}", status);
    return;
  }
  Log::Info("PushSdkService: the push service is ready");
  if (!pushService) return;
  // Runs before `Listen`, so the authorization listener exists before the first token comes in.
  // `OnDestroy` also relies on `init` to tell whether there may be listeners to take back.
  pushService->Init();
  tokenHandOver.SetAction({this, &PushSdkService::OnToken});
  messageHandOver.SetAction({this, &PushSdkService::OnMessage});
  // The lambdas hold a bare `this` and only pass values on; `OnDestroy` must replace them before
  // the component goes.
  PushProvider::Get().Listen([this](const std::string& newToken) { tokenHandOver.Invoke(newToken); },
                             [this](const PushMessage& message) { messageHandOver.Invoke(message); });
}

void PushSdkService::OnDestroy() {
  // The service's threads must find nothing of this component.
  if (pushService && pushService->init) PushProvider::Get().Listen({}, {});
  // Without their actions, the hand-overs no longer lead to methods of this component.
  statusHandOver.RemoveAction();
  tokenHandOver.RemoveAction();
  messageHandOver.RemoveAction();
}

}  // namespace tarvil::shop_tools
