/*
 * Fetches the lobby's shared tables one after another and then keeps two of them current from
 * server events. One task stands for the load, so callers that come while it runs, or after it
 * succeeded, wait on the same work. A failed request throws out of the load and leaves it marked
 * as not valid. Insignia events edit the loaded list in place, and the week event replaces the
 * observable's value.
 */
#include "core/server_data/preload_server_constants_service.h"

#include "core/game_state/account_waiter.h"
#include "core/game_state/game_info.h"
#include "network/client/network_controller.h"
#include "network/protocol/inventory_api.h"
#include "network/protocol/model_api.h"
#include "network/protocol/user_api.h"

namespace tarvil::inline core {

namespace {

// Turns an error reply, and a reply without data, into an exception, so that a caller can use the
// result without a check and a failure ends the whole load.
template <class Reply>
Task<Ref<Reply>> Fetch(ApiMethod<NoParams, Reply> method) {
  const auto reply = co_await Network().SendAsync(method);
  if (reply.HasError()) throw reply.error->GetErrorAsException();
  if (!reply.data) throw NetworkException(ErrorData::kParseError, "The reply has no data", method.commandName);
  co_return reply.data;
}

}  // namespace

TARVIL_RECORD(InsigniaInfo, Record, id, count)

TARVIL_REFLECT(PreloadServerConstantsService, Component) {}

Task<> PreloadServerConstantsService::LoadDataFromServer() {
  // Only a missing or failed task is replaced. A finished one is handed out again, so a second
  // call after a success sends no requests.
  if (!workTask || workTask.Failed()) workTask = Load();
  return workTask;
}

void PreloadServerConstantsService::OnCreate() {
  AccountWaiter::AddWaiterOnce(ServerType::LobbyServer, {this, &PreloadServerConstantsService::LoadDataFromServer});
  Network().AddEventListener(ClientEvents::inventory::crud_user_insignia,
                             Handler<&PreloadServerConstantsService::OnUserInsignia>(this));
  Network().AddEventListener(ClientEvents::model::next_week_date, {this, [this](const Ref<WeekEventData>& week) {
                                                                     NextWeekDateProp.Set(week->nextWeekDate);
                                                                   }});
}

Task<> PreloadServerConstantsService::Load() {
  // Stays false until the last table is in. When a later request throws, the tables assigned
  // before it keep their new values, so this flag alone tells whether the set is complete.
  IsValid = false;
  co_await LoadInsignias();
  RatingData = (co_await Fetch(ClientApi::model::model_rep_ratings))->list;
  LocationDescriptionFromServer = (co_await Fetch(ClientApi::model::model_locations))->list;
  ModelConfig = co_await Fetch(ClientApi::model::model_config);
  IsValid = true;
}

Task<> PreloadServerConstantsService::LoadInsignias() {
  const Ref<AccountInfo> account = GameInfo::Get().AccountInfo;
  // Having no account is not a failure: the insignia list stays as it was and the load goes on
  // with the other tables.
  if (!account) co_return;
  const auto reply = co_await Network().SendAsync(ClientApi::user::insignias, {.userUUID = account->yourUUID});
  InsigniaInfos = (reply.data ? reply.data->list : nullptr).Select(&InsigniaInfo::From);
}

void PreloadServerConstantsService::OnUserInsignia(const Ref<CrudUserInsigniaData>& push) {
  if (push->create) InsigniaInfos.Add(InsigniaInfo::From(push->create));
  if (push->update) {
    // The old record goes first, because adding alone would leave two with the same id. The
    // updated one moves to the end: with a=2 and b=1, an update of a to 3 gives b=1, a=3. An
    // update for an unknown id simply adds it.
    RemoveInsignia(push->update->insigniaName);
    InsigniaInfos.Add(InsigniaInfo::From(push->update));
  }
  if (push->delete_ && !push->delete_->empty()) RemoveInsignia(*push->delete_);
}

void PreloadServerConstantsService::RemoveInsignia(const String& id) {
  InsigniaInfos.RemoveAll([&](const Ref<InsigniaInfo>& insignia) { return insignia->id == id; });
}

}  // namespace tarvil::inline core
