/*
 * Turns network reward records into the `RewardInfo` that the widgets read, and makes sample
 * rewards. `ToRewardInfo` copies one record field by field. `GenerateRandomReward` picks the kind
 * from the index and fills in just the fields set for that kind, so the same index gives the same
 * reward.
 */
#include "metagame/rewards/model/reward_info.h"

#include "engine/reflect/enums.h"

namespace tarvil::metagame {

TARVIL_RECORD(RewardInfo, Record, type, count, intValue, stringValue, amount, bonusType, name, intId, tier)
TARVIL_REFLECT(RewardInfoUtils) { TARVIL_METHODS(ToRewardInfo, GenerateRandomReward); }

namespace {

template <class T>
T Cycle(const List<T>& values, int32_t index) {
  // The index wraps round the list, so index 10 in a list of 7 gives element 3. The list must not
  // be empty, nor the index negative.
  return values[index % values.Count()];
}

String SampleInsignia(int32_t index) {
  // Both lists turn with the same index: 5 gives "cup_everydayEntry" and 12 gives
  // "medal_topWeekSolo".
  return Cycle<String>({"medal", "order", "cup"}, index) + "_" +
         Cycle<String>({"topWeekSolo", "topWeekTournamentSolo", "topWeekGroup", "topWeekTournamentGroup", "topWeekClan",
                        "everydayEntry"},
                       index);
}

}  // namespace

Ref<RewardInfo> RewardInfoUtils::ToRewardInfo(const Ref<RewardData>& data) {
  if (!data) return RewardInfo{};
  // Three source fields are written twice, so `count` equals `amount`, `intValue` equals `intId`
  // and `stringValue` equals `name`.
  return RewardInfo{.type = data->type,
                    .count = data->amount,
                    .intValue = data->intId,
                    .stringValue = data->name,
                    .amount = data->amount,
                    .bonusType = data->bonusType,
                    .name = data->name,
                    .intId = data->intId,
                    .tier = data->tier};
}

Ref<RewardInfo> RewardInfoUtils::GenerateRandomReward(int32_t index) {
  using enum ProductType;
  constexpr int32_t kAmounts = 15;
  constexpr int32_t kTiers = 5;
  const auto kind =
      Cycle<ProductType>({gold, crystals, all_game_bonuses, game_bonus, random_item_tier, insignia, none}, index);
  const String type = EnumName(kind);
  switch (kind) {
    case game_bonus:
      return RewardInfo{.type = type, .amount = index % kAmounts, .bonusType = "medKit"};
    case random_item_tier:
      // Tiers run from 1 to 5: index 11 gives 11 % 5 + 1 = 2.
      return RewardInfo{.type = type, .amount = 1, .tier = index % kTiers + 1};
    case insignia:
      return RewardInfo{.type = type, .name = SampleInsignia(index)};
    case none:
      return RewardInfo{.type = type};
    default:
      return RewardInfo{.type = type, .amount = index % kAmounts};
  }
}

}  // namespace tarvil::metagame
