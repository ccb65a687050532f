#pragma once

#include "core/services/service.h"
#include "engine/base/core/observable.h"
#include "network/records/player/account.h"

namespace tarvil::metagame {

/// The signed-in player's uuid and rank index, each unset until the lobby has sent the account.
class AccountService : public Tracked, public IService {
 public:
  static Handle<AccountService> Create();

  AccountService();

  Observable<String> uuidProp;
  Observable<std::optional<int32_t>> rankProp;

 private:
  void OnAccountInfo(const Ref<AccountInfo>& account);
  void OnAccountInfoChanged(const Ref<AccountInfoChanged>& change);
};

}  // namespace tarvil::metagame
