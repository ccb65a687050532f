#pragma once

#include "core/services/service.h"
#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "network/commands/network_reply.h"
#include "network/records/metagame/world.h"

namespace tarvil::inline core {

/// The chat regions and the player's own. On the first start it picks the region of the system's language.
class RegionServices : public Component, public IService {
 public:
  void SwitchChatServiceChannel(int32_t regionId) { switchChatChannel(regionId); }

  /// Set by the chat's service.
  static inline Callback<int32_t> switchChatChannel;

  /// Without a value until the lobby has answered.
  Observable<List<Ref<RegionData>>> RegionsList;
  /// 0 until the first account record.
  Observable<int32_t> RegionId{0};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RequestRegions();
  void OnRegions(const NetworkReply<ModelRegionListData>& reply);
  void UpdateRegionId();
  void ChooseRegionOnFirstStart(const List<Ref<RegionData>>& regions);

  Subscriptions onDisable;
};

}  // namespace tarvil::inline core
