#pragma once

#include "battle/player/game_player_model.h"
#include "network/connection/abstract_connection.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// Works out when to warn of a bad connection, and when the battle cannot go on and the way out must be offered.
/// While it is enabled, the shared wait indicator and error dialogs stay hidden.
class BattleConnectionUI : public Component {
 public:
  Handle<GamePlayerModel> playerModel;
  int32_t pingWarningMillis = 500;
  /// The time without a connection, or the ping, after which the way out is offered.
  float quitBattleAfterDisconnectMillis = 20000;

  ui::UniEventBool onShowConnectionLostIndicator;
  ui::UniEventBool onShowExitWindow;
  ui::UniEventInt onReconnectCount;
  ui::UniEventInt onFreeRequestsCount;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override { Refresh(); }
  void OnFixedUpdate() override;
  void OnDisable() override;

  void OnConnectToServer(const Ref<AbstractConnection>& connection);
  void OnDisconnectToServer(const Ref<AbstractConnection>& connection);
  void SetConnected(bool connected);
  void Refresh();

  /// Nothing while connected.
  std::optional<double> disconnectedAt;
  bool forceShowExitButton = false;
  Observable<bool> showConnectionLostIndicator{false};
  Observable<bool> showExitButton{false};
  Observable<int32_t> reconnectCount{0};
  Observable<int32_t> freeRequestsCount{0};
  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
