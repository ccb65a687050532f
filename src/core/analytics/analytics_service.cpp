/*
 * Passes analytics events on to a list of back ends and writes each one to the log. The send
 * methods share one loop over the back ends and differ in the value that they carry. On creation
 * the service also subscribes to the lobby account, account changes and insignia pushes, and turns
 * these into events itself.
 */
#include "core/analytics/analytics_service.h"

#include "core/game_state/account_waiter.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/base/text/format.h"
#include "network/protocol/account_api.h"
#include "network/protocol/inventory_api.h"
#include "network/stats/stats_names.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::inline core {

TARVIL_REFLECT(AnalyticsBase, Component) {}

TARVIL_REFLECT(AnalyticsService, Component) { TARVIL_FIELDS(analytics); }

AnalyticsService& Analytics() {
  // Used while no service is registered. It has no back ends, so its sends come down to the log
  // line, and callers needn't check for null.
  static AnalyticsService logOnly;
  const auto service = Services::Get<AnalyticsService>();
  return service ? *service : logOnly;
}

void AnalyticsService::SetUserID(const String& userId) {
  ForEachBackEnd([&](AnalyticsBase& backEnd) { backEnd.SetUserID(userId); });
  Log::Info("Analytics -> Set user id -> {}", userId);
}

void AnalyticsService::SendStringEvent(const String& eventName) {
  ForEachBackEnd([&](AnalyticsBase& backEnd) { backEnd.SendStringEvent(eventName); });
  Log::Info("Analytics -> {}", eventName);
}

void AnalyticsService::SendParamEvent(const String& eventName, const String& parameter, int32_t value) {
  ForEachBackEnd([&](AnalyticsBase& backEnd) { backEnd.SendParamEvent(eventName, parameter, value); });
  Log::Info("Analytics -> {} -> {} -> {}", eventName, parameter, value);
}

void AnalyticsService::SendParamEvent(const String& eventName, const String& parameter, bool value) {
  ForEachBackEnd([&](AnalyticsBase& backEnd) { backEnd.SendParamEvent(eventName, parameter, value); });
  Log::Info("Analytics -> {} -> {} -> {}", eventName, parameter, ToText(value));
}

void AnalyticsService::SendParamEvent(const String& eventName, const String& parameter, const String& value) {
  ForEachBackEnd([&](AnalyticsBase& backEnd) { backEnd.SendParamEvent(eventName, parameter, value); });
  Log::Info("Analytics -> {} -> {} -> {}", eventName, parameter, value);
}

void AnalyticsService::SendParamDict(const String& eventName, const AnalyticsParameters& parameters) {
  ForEachBackEnd([&](AnalyticsBase& backEnd) { backEnd.SendParamDict(eventName, parameters); });
  std::string pairs;
  // The pair "count" and "3" adds "\count _ 3", so the backslash marks where each pair begins.
  for (const auto& [key, value] : parameters) pairs += fmt::format("\\{} _ {}", key, value);
  Log::Info("Analytics -> {} -> dict -> {}", eventName, pairs);
}

void AnalyticsService::OnCreate() {
  // The back ends are set up before anything is subscribed, so that no event from the handlers
  // below reaches one ahead of its `Init`.
  ForEachBackEnd(&AnalyticsBase::Init);
  AccountWaiter::AddWaiterEveryTime(ServerType::LobbyServer, {this, &AnalyticsService::OnConnectToAccount});
  Network().AddEventListener(ClientEvents::account::account_info_change,
                             Handler<&AnalyticsService::OnEventAccountInfoChanged>(this));
  Network().AddEventListener(ClientEvents::inventory::crud_user_insignia,
                             Handler<&AnalyticsService::OnUserInsignia>(this));
}

void AnalyticsService::ForEachBackEnd(const std::function<void(AnalyticsBase&)>& call) const {
  // The guard goes round each single call and not round the loop, so that a failure in one back
  // end doesn't cost the others the event.
  for (const Handle<AnalyticsBase>& backEnd : analytics) Guarded([&] { call(*backEnd); });
}

void AnalyticsService::OnConnectToAccount(ServerType, const Ref<AccountInfo>& account) {
  // The id goes first, so that the event after it is already sent under this user.
  SetUserID(account->yourUUID);
  SendParamEvent("Username", "name", account->stats->GetString(StatsNames::sNickname));
}

void AnalyticsService::OnEventAccountInfoChanged(const Ref<AccountInfoChanged>& change) {
  constexpr int32_t kUnchanged = -1;
  // A change without stats and one whose stats leave the rank out both give -1, and nothing is
  // sent. Rank 0 is a real value and does go out.
  const int32_t rank = change->stats ? change->stats->Get(TypedClientStats::rankindex, kUnchanged) : kUnchanged;
  if (rank != kUnchanged) SendParamEvent("change_rank_index", "rankindex", rank);
}

void AnalyticsService::OnUserInsignia(const Ref<CrudUserInsigniaData>& push) {
  // A created entry takes precedence over an updated one. A push that has neither sends nothing.
  const Ref<UserInsigniaData> entry = push->create ? push->create : push->update;
  if (!entry) return;
  // The parameters are text, so a count of 3 is sent as "3".
  SendParamDict("update_insignia", {{"name", entry->insigniaName}, {"count", fmt::to_string(entry->count)}});
}

}  // namespace tarvil::inline core
