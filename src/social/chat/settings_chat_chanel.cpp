/*
 * Fills a drop-down with the chat regions and keeps its selection in step with the player's
 * region. The regions are requested each time the control is enabled, and both their arrival and
 * an account update select the current one. A choice by the player goes to the chat service, which
 * asks the server for the change.
 */
#include "social/chat/settings_chat_chanel.h"

#include "core/game_state/game_info.h"
#include "core/game_state/update_events_from_server.h"
#include "engine/platform/device.h"
#include "network/protocol/model_api.h"
#include "network/stats/stats_names.h"
#include "social/chat/model/chat_service.h"
#include "social/model/own_player.h"

namespace tarvil::social {

TARVIL_REFLECT(SettingsChatChanel, Component) {
  TARVIL_FIELDS(chatChannelDropdown);
  TARVIL_METHODS(OnSwitchChannel);
}

int32_t SettingsChatChanel::GetRegionId() { return OwnStat(StatsNames::iRegionId); }

void SettingsChatChanel::OnCreate() {
  chatChannelDropdown->onValueChanged.Clear();
  chatChannelDropdown->ClearOptions();
  chatChannelDropdown->onValueChanged.Subscribe(this, &SettingsChatChanel::OnSwitchChannel);
}

void SettingsChatChanel::OnEnable() {
  subscriptions +=
      UpdateEventsFromServer::Get().OnAccountInfoUpdate.Subscribe(this, &SettingsChatChanel::SelectCurrentRegion);
  LoadRegions();
}

Task<> SettingsChatChanel::LoadRegions() {
  const auto reply = co_await Network().SendAsync(ClientApi::model::model_regions);
  if (reply.HasError() || !reply.data) co_return;
  // Null entries are dropped before the options are built, so an option's index is also its index
  // in this list.
  currentRegionDataList = reply.data->list.Where([](const Ref<RegionData>& region) { return region != nullptr; });
  chatChannelDropdown->SetOptions(
      currentRegionDataList.Select([](const auto& region) { return String(Device::OwnNameOf(region->name)); }));
  SelectCurrentRegion();
}

void SettingsChatChanel::SelectCurrentRegion() {
  // The account and the regions may arrive in either order. If the regions are not there yet,
  // nothing is found, and LoadRegions selects again once they are.
  if (!GameInfo::Get().AccountInfo) return;
  const auto own = currentRegionDataList.Find([id = GetRegionId()](const auto& region) { return region->id == id; });
  if (own) Show(*own);
}

void SettingsChatChanel::OnSwitchChannel(int32_t index) {
  if (!currentRegionDataList.HasIndex(index)) return;
  const String name = currentRegionDataList[index]->name;
  // Regions that share a name count as one, and the first stands for all. With the names A, B, A
  // and the ids 1, 2, 3, choosing index 2 sends id 1 and shows index 0. The search cannot fail, as
  // the chosen entry matches itself.
  const auto chosen = currentRegionDataList.Find([&](const auto& region) { return region->name == name; });
  Chat().SwitchChannel(chosen->id);
  Show(*chosen);
}

// Only the player's own choice may reach the server: an echo of it would switch the region back and forth.
void SettingsChatChanel::Show(const RegionData& region) {
  const auto sameName = [&](const Ref<RegionData>& each) { return each->name == region.name; };
  chatChannelDropdown->SetValueWithoutNotify(currentRegionDataList.FindIndex(sameName));
}

}  // namespace tarvil::social
