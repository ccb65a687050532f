#pragma once

#include "core/services/service.h"
#include "engine/base/core/observable.h"
#include "network/connection/abstract_connection.h"
#include "network/records/player/account.h"

namespace tarvil::inline core {

/// Knows whether the player is signed in on the lobby: from its full account record until its connection closes.
class LobbyAuthorizationService : public Tracked, public IService {
 public:
  static LobbyAuthorizationService& Get();

  LobbyAuthorizationService();

  bool IsAuthorized() const { return authorizedProp.Get(); }
  Observable<bool>& AuthorizedProp() { return authorizedProp; }
  /// Calls it at once, and on each change.
  Subscription AddAuthorizedChangeListener(Callback<bool> listener) {
    return authorizedProp.Subscribe(std::move(listener));
  }

 private:
  void OnConnect(const ConnectingInfo& info);
  void OnDisconnect(const ConnectingInfo& info);
  void OnAccountEvent(const Ref<AccountInfo>& account);

  Observable<bool> authorizedProp{false};
  bool inLobbyServer = false;
};

}  // namespace tarvil::inline core
