#pragma once

#include "network/records/metagame/rewards.h"

namespace tarvil::metagame {

/// A reward as the reward views take it. `type` is the name of a `ProductType`, or of one that this client lacks.
struct RewardInfo : Record {
  String type;
  int32_t count = 0;
  std::optional<int32_t> intValue;
  String stringValue;
  int32_t amount = 0;
  String bonusType;
  String name;
  int32_t intId = 0;
  int32_t tier = 0;
};

struct RewardInfoUtils {
  /// An absent record gives an empty reward.
  static Ref<RewardInfo> ToRewardInfo(const Ref<RewardData>& data);
  /// A sample to try the views with; seven indexes in a row give one of each kind.
  static Ref<RewardInfo> GenerateRandomReward(int32_t index);
};

}  // namespace tarvil::metagame
