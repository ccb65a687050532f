#pragma once

#include "core/services/service.h"
#include "engine/async/task.h"
#include "engine/base/core/observable.h"
#include "engine/scene/component.h"
#include "network/records/items/insignias.h"
#include "network/records/metagame/world.h"

namespace tarvil::inline core {

/// An insignia that the player holds.
struct InsigniaInfo : Record {
  static Ref<InsigniaInfo> From(const Ref<UserInsigniaData>& data) {
    return InsigniaInfo{.id = data->insigniaName, .count = data->count};
  }

  String id;
  int32_t count = 0;
};

/// The lobby's tables that several screens read. Await `LoadDataFromServer` before reading them.
class PreloadServerConstantsService : public Component, public IService {
 public:
  /// The one load, running or done; a new one only after a failure. It fails with `NetworkException`.
  Task<> LoadDataFromServer();

  Ref<network::ModelConfig> ModelConfig;
  List<Ref<ReputationRatingData>> RatingData;
  List<Ref<InsigniaInfo>> InsigniaInfos = List<Ref<InsigniaInfo>>::Empty();
  List<Ref<network::LocationDescriptionFromServer>> LocationDescriptionFromServer;
  Observable<Ref<TimeData>> NextWeekDateProp;
  bool IsValid = false;

 private:
  void OnCreate() override;
  Task<> Load();
  Task<> LoadInsignias();
  void OnUserInsignia(const Ref<CrudUserInsigniaData>& push);
  void RemoveInsignia(const String& id);

  Task<> workTask;
};

}  // namespace tarvil::inline core
