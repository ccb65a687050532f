#pragma once

#include "core/services/service.h"
#include "engine/base/core/event.h"
#include "network/connection/abstract_connection.h"
#include "network/records/player/account.h"

namespace tarvil::inline core {

/// Tells the game when a connection opens or closes, and keeps the account record of `GameInfo` current.
class UpdateEventsFromServer : public Tracked, public IService {
 public:
  static UpdateEventsFromServer& Get();

  UpdateEventsFromServer();

  void ConnectAccountEvents();
  void DisconnectAccountEvents() { onDisable.Clear(); }

  Event<ConnectingInfo> OnConnectToServer;
  Event<ConnectingInfo> OnDisconnectToServer;
  /// With the whole record, after a full or a partial update.
  Event<Ref<AccountInfo>> OnAccountInfoUpdate;

 private:
  void RelayConnect(const Ref<AbstractConnection>& connection);
  void RelayDisconnect(const Ref<AbstractConnection>& connection);
  void OnAccountInfo(const Ref<AccountInfo>& account);
  void OnEventAccountInfoChanged(const Ref<AccountInfoChanged>& change);

  Subscriptions onDisable;
};

}  // namespace tarvil::inline core
