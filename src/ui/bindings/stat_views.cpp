/*
 * Brings the signed-in account's stats to chains, events and a label. The views subscribe in
 * `OnEnable` and then show at once what `GameInfo` holds, so one enabled between two updates need
 * not wait for the next. `TypedStatsUI` has a reader of its own, because the type that its chain
 * must accept depends on the stat it names.
 */
#include "ui/bindings/stat_views.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/base/core/log.h"
#include "engine/reflect/field_attributes.h"
#include "engine/reflect/json_mapping.h"
#include "network/client/network_controller.h"
#include "network/protocol/account_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::ui {
namespace {

Ref<StatsCollection> AccountStats() {
  const auto& account = GameInfo::Get().AccountInfo;
  return account ? account->stats : nullptr;
}

/// The stat's name decides the type that the chain is checked against.
bool ReadStatView(TypedStatsUI& view, const Json& json, JsonReader& reader) {
  // `target` is held back from the general reading, as its chain can't be checked until `statName`
  // is known; the other members are read first to supply it.
  Json others = json;
  others.Remove("target");
  reader.ReadMembers(ViewOf(view), others);

  const AnyTypedStat* stat = TypedClientStats::GetStatByName(view.statName);
  if (!stat) throw DocumentError(json, fmt::format("there is no typed stat \"{}\"", view.statName));
  // The chain is checked against the type inside the optional, so `OnStatsChange` has to keep
  // absent values from it.
  view.target = ReadChain(*stat->optionalType().element, json["target"], reader);
  return true;
}

}  // namespace

TARVIL_REFLECT(TypedStatsUI, Component) {
  TARVIL_FIELDS(statName, target);
  TARVIL_METHODS(DebugSetInt1, DebugSetInt2);
  type.ReadWith<ReadStatView>();
}

TARVIL_REFLECT(NextLevelRpStatUI, Component) { TARVIL_FIELDS(onCurrentRankRpChanged, onMaxRankRpChanged); }
TARVIL_REFLECT(BaseStatsUserSet, Component) {
  TARVIL_FIELDS(statName, statsNames);
  const List<String> names = StatsUtils::GetStats();
  type.Mark("statName", StringInList({names.begin(), names.end()}));
}
TARVIL_REFLECT(StatsUserSetToText, BaseStatsUserSet) { TARVIL_FIELDS(textSet); }

void TypedStatsUI::OnEnable() {
  subscriptions +=
      Network().AddEventListener(ClientEvents::account::account_info, Handler<&TypedStatsUI::OnAccountInfo>(this));
  subscriptions += Network().AddEventListener(ClientEvents::account::account_info_change,
                                              Handler<&TypedStatsUI::OnAccountInfoChange>(this));
  OnStatsChange(AccountStats());
}

void TypedStatsUI::OnStatsChange(const Ref<StatsCollection>& stats) {
  const AnyTypedStat* stat = TypedClientStats::GetStatByName(statName);
  if (!stats || !stat) return;
  // An absent stat is not passed on, and the view keeps what it showed.
  if (const Value value = stats->GetRaw(*stat); !value.IsAbsent()) target.Invoke(value);
}

void NextLevelRpStatUI::OnEnable() {
  // The data of the two events is not used: `Refresh` reads both stats from `GameInfo` as it
  // stands at that moment.
  subscriptions +=
      Network().AddEventListener(ClientEvents::account::account_info, Handler<&NextLevelRpStatUI::Refresh>(this));
  subscriptions += Network().AddEventListener(ClientEvents::account::account_info_change,
                                              Handler<&NextLevelRpStatUI::Refresh>(this));
  Refresh();
}

void NextLevelRpStatUI::Refresh() {
  const auto stats = AccountStats();
  if (!stats) return;
  constexpr int64_t kUnknown = -1;
  const int64_t level = stats->Get(TypedClientStats::levelRepPoints, kUnknown);
  const int64_t remain = stats->Get(TypedClientStats::remainToNextLevelRepPoints, kUnknown);
  const bool isKnown = level != kUnknown && remain != kUnknown;
  // Level points of 300 with 200 remaining raise 500, then 300. The maximum goes first, so that a
  // listener which limits the current number to it already has the new bound.
  onMaxRankRpChanged.Invoke(isKnown ? level + remain : 1);
  onCurrentRankRpChanged.Invoke(isKnown ? level : 1);
}

void BaseStatsUserSet::OnEnable() {
  subscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &BaseStatsUserSet::OnUserInfoUpdate);
  // The call is virtual and reaches the derived view. Without an account it is left out, since
  // `StatsUserSetToText` logs a null one as an error.
  if (const auto account = GameInfo::Get().AccountInfo) OnUserInfoUpdate(account);
}

void StatsUserSetToText::OnCreate() {
  if (!textSet) textSet = GetComponent<Text>();
}

void StatsUserSetToText::OnUserInfoUpdate(const Ref<AccountInfo>& account) {
  if (!account) return Log::Error("userInfo == null");
  const String text = account->stats ? account->stats->GetString(statName) : nullptr;
  if (!text.empty()) textSet->SetText(text);
}

}  // namespace tarvil::ui
