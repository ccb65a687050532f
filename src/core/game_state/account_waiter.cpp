#include "core/game_state/account_waiter.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "core/services/services.h"

namespace tarvil::inline core {

namespace {

struct Context {
  ServerType serverType;
  AccountWaiter::Action action;
  bool isOnce;
};

class AccountWaiterList : public Tracked, public IService {
 public:
  AccountWaiterList() {
    UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &AccountWaiterList::OnAccountInfoUpdate);
  }

  void Add(const Context& context) {
    Remove(context.action);
    const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
    const bool isReady = Network().IsConnectToServer(context.serverType) && AccountInfo::CheckIsValid(account);
    if (!isReady || !context.isOnce) listConnections.Add(context);
    if (isReady) context.action(context.serverType, account);
  }

  void Remove(const AccountWaiter::Action& action) {
    listConnections.RemoveAll([&](const Ref<Context>& entry) { return !entry->action || entry->action == action; });
  }

 private:
  void OnAccountInfoUpdate(const Ref<AccountInfo>& account) {
    if (!AccountInfo::CheckIsValid(account)) return;
    for (const Ref<Context>& entry : listConnections.Copy()) {
      if (!listConnections.Contains(entry) || !Network().IsConnectToServer(entry->serverType)) continue;
      if (entry->isOnce) listConnections.Remove(entry);
      Guarded([&] { entry->action(entry->serverType, account); });
    }
  }

  List<Ref<Context>> listConnections;
};

class ConnectionWaiterList : public Tracked, public IService {
 public:
  ConnectionWaiterList() {
    UpdateEventsFromServer::Get().OnConnectToServer.Subscribe(this, &ConnectionWaiterList::OnConnectToServer);
  }

  void Add(ServerType serverType, const Callback<ServerType>& action) {
    ListOnceConnections[serverType].Remove(action);
    if (Network().IsConnectToServer(serverType)) return action(serverType);
    ListOnceConnections[serverType].Add(action);
  }

 private:
  void OnConnectToServer(const ConnectingInfo& info) {
    for (const auto& action : std::exchange(ListOnceConnections[info.TypeServer], {})) {
      Guarded([&] { action(info.TypeServer); });
    }
  }

  std::map<ServerType, List<Callback<ServerType>>> ListOnceConnections;
};

}  // namespace

void AccountWaiter::AddWaiterOnce(ServerType serverType, const Action& action) {
  Services::GetOrCreate<AccountWaiterList>().Add({serverType, action, true});
}

void AccountWaiter::AddWaiterEveryTime(ServerType serverType, const Action& action) {
  Services::GetOrCreate<AccountWaiterList>().Add({serverType, action, false});
}

void AccountWaiter::RemoveWaiter(const Action& action) {
  if (const auto waiters = Services::GetKept<AccountWaiterList>()) waiters->Remove(action);
}

void ConnectionWaiter::AddWaitConnectionOnce(ServerType serverType, const Callback<ServerType>& action) {
  Services::GetOrCreate<ConnectionWaiterList>().Add(serverType, action);
}

}  // namespace tarvil::inline core
