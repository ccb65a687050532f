#include "network/records/metagame/daily.h"

namespace tarvil::inline network {

TARVIL_RECORD(DailyTaskData, Record, done, claimed, reward)
TARVIL_RECORD(DailyRewardData, Record, day, nextInSec, entry, match3, win5)
TARVIL_RECORD(ModelDailyRewardData, Record, day, entryReward, match3Reward, win5Reward)
TARVIL_RECORD(ModelDailyRewardReply, Record, list)
TARVIL_RECORD(LegacyRewardData, Record, moneyReward, crystalReward, bonusReward)
TARVIL_RECORD(PersonalTaskData, Record, reward, progress, isComplete, task)
TARVIL_RECORD(DailyPersonalTasksData, Record, nextInSec, tasks)
TARVIL_RECORD(LocationTaskData, Record, reward, isComplete, task, location)
TARVIL_RECORD(DailyLocationTasksData, Record, nextInSec, tasks)

}  // namespace tarvil::inline network
