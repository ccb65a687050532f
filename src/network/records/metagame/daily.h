#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/metagame/rewards.h"

namespace tarvil::inline network {

struct DailyTaskData : Record {
  bool done = false;
  bool claimed = false;
  Ref<RewardData> reward;
};

struct DailyRewardData : Record {
  int32_t day = 0;
  int32_t nextInSec = 0;
  Ref<DailyTaskData> entry;
  Ref<DailyTaskData> match3;
  Ref<DailyTaskData> win5;
};

struct ModelDailyRewardData : Record {
  int32_t day = 0;
  Ref<RewardData> entryReward;
  Ref<RewardData> match3Reward;
  Ref<RewardData> win5Reward;
};

struct ModelDailyRewardReply : Record {
  List<Ref<ModelDailyRewardData>> list;
};

struct LegacyRewardData : Record {
  int32_t moneyReward = 0;
  int32_t crystalReward = 0;
  List<String> bonusReward;
};

struct PersonalTaskData : Record {
  Ref<LegacyRewardData> reward;
  int32_t progress = 0;
  bool isComplete = false;
  String task;
};

struct DailyPersonalTasksData : Record {
  int64_t nextInSec = 0;
  List<Ref<PersonalTaskData>> tasks;
};

struct LocationTaskData : Record {
  Ref<RewardData> reward;
  bool isComplete = false;
  String task;
  String location;
};

struct DailyLocationTasksData : Record {
  int32_t nextInSec = 0;
  List<Ref<LocationTaskData>> tasks;
};

}  // namespace tarvil::inline network
