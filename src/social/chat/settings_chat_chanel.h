#pragma once

#include "engine/async/task.h"
#include "engine/ui/controls/dropdown.h"
#include "network/records/metagame/world.h"

namespace tarvil::social {

/// A drop-down of the chat regions, which shows the player's own and moves the player to the chosen one. The lobby
/// names a region by its language in English; each is shown in its own language, as the languages of the game are.
class SettingsChatChanel : public Component {
 public:
  void OnSwitchChannel(int32_t index);
  static int32_t GetRegionId();

  Handle<Dropdown> chatChannelDropdown;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  Task<> LoadRegions();
  void SelectCurrentRegion();
  void Show(const RegionData& region);

  /// In the order of the options.
  List<Ref<RegionData>> currentRegionDataList;
  Subscriptions subscriptions;
};

}  // namespace tarvil::social
