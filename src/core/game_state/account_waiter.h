#pragma once

#include "engine/base/core/callback.h"
#include "network/connection/server_type.h"
#include "network/records/player/account.h"

namespace tarvil::inline core {

/// Calls back when a server is connected and there is an account record with stats: at once, when that is so already.
/// Adding an equal callback again replaces it.
class AccountWaiter {
 public:
  using Action = Callback<ServerType, Ref<AccountInfo>>;

  static void AddWaiterOnce(ServerType serverType, const Action& action);
  /// Also on every later update of the account, while that server is connected.
  static void AddWaiterEveryTime(ServerType serverType, const Action& action);
  static void RemoveWaiter(const Action& action);
};

class ConnectionWaiter {
 public:
  /// Calls back when that server connects, or at once when it is connected.
  static void AddWaitConnectionOnce(ServerType serverType, const Callback<ServerType>& action);
};

}  // namespace tarvil::inline core
