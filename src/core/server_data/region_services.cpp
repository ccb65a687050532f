/*
 * Keeps the list of chat regions and the account's own region in step with the lobby. Waiters on
 * the lobby account start the request for the list and refresh the region id. The reply sets the
 * observable list, and the subscription to that list makes the first choice of a chat region,
 * which a saved flag keeps from being made again.
 */
#include "core/server_data/region_services.h"

#include "core/game_state/account_waiter.h"
#include "core/game_state/game_info.h"
#include "core/settings/saved_settings.h"
#include "engine/platform/device.h"
#include "network/client/network_controller.h"
#include "network/protocol/model_api.h"
#include "network/stats/stats_names.h"

namespace tarvil::inline core {

namespace {

constexpr int32_t kDefaultRegionId = 1;

}  // namespace

TARVIL_REFLECT(RegionServices, Component) {}

void RegionServices::OnEnable() {
  AccountWaiter::AddWaiterOnce(ServerType::LobbyServer, {this, &RegionServices::RequestRegions});
  AccountWaiter::AddWaiterEveryTime(ServerType::LobbyServer, {this, &RegionServices::UpdateRegionId});
  onDisable += RegionsList.Subscribe(this, &RegionServices::ChooseRegionOnFirstStart);
}

void RegionServices::OnDisable() {
  // The waiters are named by the same object and method as in OnEnable, so a change to either pair
  // has to be made in both places.
  AccountWaiter::RemoveWaiter({this, &RegionServices::RequestRegions});
  AccountWaiter::RemoveWaiter({this, &RegionServices::UpdateRegionId});
  onDisable.Clear();
}

void RegionServices::RequestRegions() {
  Network().Send(ClientApi::model::model_regions, {this, &RegionServices::OnRegions});
}

void RegionServices::OnRegions(const NetworkReply<ModelRegionListData>& reply) {
  // After a failed or empty reply the list keeps its former value, and its subscribers are not
  // told anything.
  if (!reply.HasError() && reply.data) RegionsList.Set(reply.data->list);
}

void RegionServices::UpdateRegionId() {
  RegionId.Set(GameInfo::Get().AccountInfo->stats->GetInt(StatsNames::iRegionId).value_or(kDefaultRegionId));
}

void RegionServices::ChooseRegionOnFirstStart(const List<Ref<RegionData>>& regions) {
  const Ref<SavedSettings> settings = SavedSettings::Instance();
  // The flag is not set on this way out, so a list that arrives later, with an account present,
  // can still lead to the first choice.
  if (!GameInfo::Get().AccountInfo || settings->isSetSystemLanguage || regions.empty()) return;

  const std::string& language = Device::Current().systemLanguage;
  // The name has to equal the system's language exactly. With regions en (id 1) and de (id 2), the
  // language de picks 2, while fr has no match and falls back to the first region, 1.
  const auto spoken = regions.Find([&](const Ref<RegionData>& region) { return region->name == language; });
  SwitchChatServiceChannel((spoken ? spoken : regions.First())->id);
  settings->isSetSystemLanguage = true;
  SavedSettings::Save();
}

}  // namespace tarvil::inline core
