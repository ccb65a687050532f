/*
 * Keeps the player's uuid and rank as observables fed by two network events: the full account sets
 * both, a later change only the rank.
 */
#include "metagame/account/model/account_service.h"

#include "core/services/services.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::metagame {

Handle<AccountService> AccountService::Create() { return Services::Create<AccountService>(); }

AccountService::AccountService() {
  Network().AddEventListener(ClientEvents::account::account_info, Handler<&AccountService::OnAccountInfo>(this));
  Network().AddEventListener(ClientEvents::account::account_info_change,
                             Handler<&AccountService::OnAccountInfoChanged>(this));
}

void AccountService::OnAccountInfo(const Ref<AccountInfo>& account) {
  uuidProp.Set(account->yourUUID);
  // An account without stats sets rank 0, which observers can tell from a rank not yet received.
  rankProp.Set(account->stats ? account->stats->Get(TypedClientStats::rankindex) : 0);
}

void AccountService::OnAccountInfoChanged(const Ref<AccountInfoChanged>& change) {
  int32_t rank = 0;
  // A change that lacks the rank index leaves the last rank standing.
  if (change->stats && change->stats->TryGetStatValue(TypedClientStats::rankindex, rank)) rankProp.Set(rank);
}

}  // namespace tarvil::metagame
