/*
 * Declares a list of weekly rewards by range of places, with the record and the item for one
 * range. `RewardRangeSetType` holds a type and passes it to `RewardRange`, which makes an item for
 * each entry of the matching list.
 */
#pragma once

#include "engine/scene/component.h"
#include "network/records/metagame/world.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::metagame {

// Both ends belong to the range: 4 to 10 covers seven places, and equal ends mean a single place.
struct RewardRangeData : Record {
  int32_t from = 0;
  int32_t to = 0;
  int32_t crystals = 0;
  String insigniaName;
};

class RewardRangeItem : public Component {
 public:
  void SetValue(const Ref<RewardRangeData>& value);
  /// "1", or "4–10".
  static String Places(const Ref<RewardRangeData>& range);

  ui::UniProperty<Ref<RewardRangeData>> data;
  ui::UniEventBool insigniaEnable;
};

/// Lists what each range of places of a weekly rating wins.
class RewardRange : public Component {
 public:
  // The values index `kRewardLists`, so a type added or moved here needs the same change there.
  enum class RewardType {
    clanWeekRewards,
    groupTournamentWeekRewards,
    soloWeekKillsRewards,
    soloTournamentWeekRewards,
    soloBeginnerWeekRewards,
    soloExpertWeekRewards,
    groupWeekRewards,
  };

  /// Does nothing until the server's constants are there.
  void UpdateValues(RewardType type);
  void SetRangeRewardList(const Ref<RangeRewardList>& rewards);

  Handle<RewardRangeItem> itemTemplate;
  Handle<SceneObject> rootItems;
};

class RewardRangeSetType : public Component {
 public:
  void UpdateValues() {
    if (rewardRange) rewardRange->UpdateValues(type);
  }

  Handle<RewardRange> rewardRange;
  RewardRange::RewardType type{};
};

}  // namespace tarvil::metagame
