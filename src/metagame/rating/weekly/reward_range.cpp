/*
 * Lists the rewards for ranges of places from the server's constants. The reward type picks one
 * list of the model config through a table of member pointers, then each entry is flattened into a
 * `RewardRangeData` and given to a pooled item. Every fill replaces the last one, so it can be
 * repeated with another type.
 */
#include "metagame/rating/weekly/reward_range.h"

#include "core/pools/pool_system.h"
#include "core/server_data/preload_server_constants_service.h"
#include "core/services/services.h"

namespace tarvil::metagame {
namespace {

/// In the order of `RewardType`.
constexpr std::array kRewardLists{&ModelConfig::clanWeekRewards,         &ModelConfig::groupTournamentWeekRewards,
                                  &ModelConfig::soloWeekKillsRewards,    &ModelConfig::soloTournamentWeekRewards,
                                  &ModelConfig::soloBeginnerWeekRewards, &ModelConfig::soloExpertWeekRewards,
                                  &ModelConfig::groupWeekRewards};

// The range and the reward may each be missing; the default record then supplies its values, and
// the other half is still shown.
RewardRangeData ConvertRewardRangeData(const RangeRewardEntry& entry) {
  const RangeFromTo range = entry.range.OrDefault();
  const WeekReward reward = entry.reward.OrDefault();
  return {.from = range.from, .to = range.to, .crystals = reward.crystals, .insigniaName = reward.insigniaName};
}

}  // namespace

TARVIL_RECORD(RewardRangeData, Record, from, to, crystals, insigniaName)
TARVIL_ENUM(RewardRange::RewardType, clanWeekRewards, groupTournamentWeekRewards, soloWeekKillsRewards,
            soloTournamentWeekRewards, soloBeginnerWeekRewards, soloExpertWeekRewards, groupWeekRewards)

TARVIL_REFLECT(RewardRangeItem, Component) {
  TARVIL_FIELDS(data, insigniaEnable);
  TARVIL_METHODS(Places);
}

TARVIL_REFLECT(RewardRange, Component) { TARVIL_FIELDS(itemTemplate, rootItems); }

TARVIL_REFLECT(RewardRangeSetType, Component) {
  TARVIL_FIELDS(rewardRange, type);
  TARVIL_METHODS(UpdateValues);
}

void RewardRangeItem::SetValue(const Ref<RewardRangeData>& value) {
  data.SetValue(value);
  // An empty name means that there is no insignia to show, and listeners get false.
  insigniaEnable.Invoke(!value->insigniaName.empty());
}

String RewardRangeItem::Places(const Ref<RewardRangeData>& range) {
  return range->from == range->to ? fmt::to_string(range->from) : fmt::format("{}–{}", range->from, range->to);
}

void RewardRange::UpdateValues(RewardType type) {
  const auto constants = Services::Get<PreloadServerConstantsService>();
  // `IsValid` is checked before the config is dereferenced. The enum value is the index:
  // `soloWeekKillsRewards` is 2 and picks the third pointer. `at` throws for a value beyond the
  // table.
  if (constants->IsValid) SetRangeRewardList((*constants->ModelConfig).*kRewardLists.at(static_cast<size_t>(type)));
}

void RewardRange::SetRangeRewardList(const Ref<RangeRewardList>& rewards) {
  // The old items go back first, so a null list still clears what was shown.
  PoolSystem::ReturnAllChildren(rootItems);
  for (const Ref<RangeRewardEntry>& entry : rewards.OrDefault().list.Copy()) {
    PoolSystem::Instantiate(itemTemplate, rootItems)->SetValue(ConvertRewardRangeData(entry.OrDefault()));
  }
}

}  // namespace tarvil::metagame
