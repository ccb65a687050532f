#include "battle/matchmaking/model/matchmaking_service.h"

#include "battle/matchmaking/model/battle_service.h"
#include "core/services/services.h"
#include "engine/async/waits.h"
#include "engine/reflect/enums.h"
#include "network/client/network_client.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/matchmaking_api.h"

namespace tarvil::battle {
namespace {

// The lobby pushes the battle's row as it accepts the request, so the row follows the reply closely. This leaves room
// for a slow mobile network, and lets a player whose row was lost try again while still at the screen.
constexpr double kBattleRowWaitSeconds = 30;

Ref<BattleRecordData> RequireRecord(Ref<BattleRecordData> record, const String& battleUuid) {
  if (!record) throw NullError(fmt::format("battleRecord not found for battleUuid={}", battleUuid));
  return record;
}

}  // namespace

MatchmakingService::MatchmakingService() {
  Network().AddEventListener(ClientEvents::matchmaking::crud_battle,
                             Handler<&CrudTableBattle::ProcessCrudData>(&battleTable));
  Network().AddEventListener(ClientEvents::matchmaking::crud_battle_record,
                             Handler<&CrudTableBattleRecord::ProcessCrudData>(&battleRecordTable));
  Network().AddEventListener(ClientEvents::battle::status, {this, [this] { successAuthorized.Invoke(); }});
  battleTable.OnCreate().Subscribe(this, &MatchmakingService::ProcessQueries);
  battleTable.OnMerge().Subscribe(this, &MatchmakingService::CheckBattleForDelete);
  NetworkController::OnDisconnectEvent.Subscribe(this, [this] {
    // A replaced connection may report its close after its successor has opened.
    if (!Network().IsConnectToServer(ServerType::LobbyServer)) FailAcceptedQueries();
  });
}

bool MatchmakingService::BattleQuery::Matches(const BattleInfo& battle) const {
  return battle.location == RequestParams.location && RequestParams.battleType == EnumName(battle.battleType);
}

Task<Ref<BattleInfo>> MatchmakingService::RequestBattle(const String& location, BattleType battleType) {
  const BattleQuery query{.RequestParams = {.battleType = EnumName(battleType), .location = location}};
  if (const auto battle = TryGetActiveBattle(query)) return CompletedTask(battle);
  AddQuery(query);
  return query.channel.GetTask();
}

Ref<BattleInfo> MatchmakingService::TryGetActiveBattle(const BattleQuery& query) const {
  return battleTable.GetAll().Find([&](const Ref<BattleInfo>& battle) { return query.Matches(*battle); });
}

void MatchmakingService::AddQuery(const BattleQuery& query) {
  queries.push_back(query);
  // Success comes as a new row of the battle table, not in the reply.
  const auto onReply = [this, channel = query.channel](const NetworkReply<NoReply>& reply) {
    if (!reply.HasError()) return OnRequestAccepted(channel.GetTask());
    channel.SetFailure(std::make_exception_ptr(reply.error->GetErrorAsException()));
  };
  Network().Send(ClientApi::matchmaking::request, query.RequestParams, {this, onReply});
}

void MatchmakingService::OnRequestAccepted(const Task<Ref<BattleInfo>>& answer) {
  for (BattleQuery& query : queries) {
    if (query.channel.GetTask() != answer) continue;
    query.isAccepted = true;
    GiveUpUnlessAnswered(query.channel);
  }
}

// A row that comes later only joins the table: the failed query is gone and starts nothing.
Task<> MatchmakingService::GiveUpUnlessAnswered(TaskSource<Ref<BattleInfo>> channel) {
  co_await DelayUnscaled(kBattleRowWaitSeconds);
  if (channel.GetTask().IsDone()) co_return;
  std::erase_if(queries, [&](const BattleQuery& query) { return query.channel.GetTask() == channel.GetTask(); });
  channel.SetFailure(std::make_exception_ptr(TimeoutError()));
}

// An unanswered request is sent again after a reconnect. An accepted one is not, and its row may never come.
void MatchmakingService::FailAcceptedQueries() {
  const std::vector<BattleQuery> waiting = queries;
  std::erase_if(queries, [](const BattleQuery& query) { return query.isAccepted; });
  const auto failure = std::make_exception_ptr(std::runtime_error("The connection to the lobby was lost."));
  for (const BattleQuery& query : waiting) {
    if (query.isAccepted) query.channel.SetFailure(failure);
  }
}

void MatchmakingService::ProcessQueries(const Ref<BattleInfo>& created) {
  const std::vector<BattleQuery> waiting = queries;
  std::erase_if(queries, [&](const BattleQuery& query) { return query.Matches(*created); });
  for (auto query = waiting.rbegin(); query != waiting.rend(); ++query) {
    if (query->Matches(*created)) query->channel.SetResult(created);
  }
}

void MatchmakingService::CheckBattleForDelete(const CrudMerge<BattleInfo, BattleUpdateData>& merge) {
  const bool isOver = merge.update->done.value_or(false) || merge.update->leavePlayers.Contains(MeUuid());
  if (isOver) battleTable.Delete({merge.entity->battleUuid});
}

Task<> MatchmakingService::JoinToBattle(String battleUuid) {
  if (battleRecordTable.FindByBattleUuid(battleUuid)) co_return co_await ConnectToBattle(battleUuid);

  const auto reply = co_await Network().SendAsync(ClientApi::matchmaking::battle_join, {.battleUuid = battleUuid});
  if (reply.HasError()) throw reply.error->GetErrorAsException();
  co_await ConnectToBattle(RequireRecord(reply.data ? reply.data->record : nullptr, battleUuid));
}

Task<> MatchmakingService::ConnectToBattle(String battleUuid) {
  co_await ConnectToBattle(RequireRecord(battleRecordTable.FindByBattleUuid(battleUuid), battleUuid));
}

Task<> MatchmakingService::ConnectToBattle(Ref<BattleRecordData> record) {
  Services::Get<BattleService>()->ManageBattle(battleTable.FindByBattleUuid(record->battleUuid));
  if (std::exchange(connectedBattleUuid, record->battleUuid) != record->battleUuid) {
    Network().AbandonCommands(ServerType::GameServer);
  }

  const TaskSource<> connected;
  Subscriptions subscriptions;
  subscriptions += successAuthorized.Subscribe([connected] { connected.SetResult(); });
  // A first status that cannot be read shows no battle, and no readable one follows it: the join fails.
  subscriptions += Network().GetEventsFromServer().OnUnreadable.Subscribe([connected](const String& name) {
    if (name != ClientEvents::battle::status.eventName) return;
    connected.SetFailure(std::make_exception_ptr(FormatError("The battle's first status could not be read.")));
  });
  subscriptions += Network()
                       .ConnectToServer({record->connectUrl, ServerType::GameServer})
                       ->OnConnect({}, [connected](const DisconnectedException& reason) {
                         connected.SetFailure(std::make_exception_ptr(reason));
                       });
  co_await connected.GetTask();
}

}  // namespace tarvil::battle
