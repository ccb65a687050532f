/*
 * Keeps each player's day: three calendar tasks with rewards to claim, one task per location, and
 * the change of date at midnight. Finished battles arrive through `CountDailyBattle`, which raises
 * the counters in `player.today`; the claim commands test those counters, and `TurnDay` replaces
 * the whole record once the date moves on. Clients get the full daily state with each push, not a
 * difference. `TurnDay` itself pushes nothing, so its caller has to.
 */
#include "standin/lobby/daily.h"

#include "standin/lobby/achievements.h"
#include "standin/lobby/rewards.h"

namespace tarvil::standin {
namespace {

/// One of the three things to do every day.
struct Task {
  const char* name;
  Reward CalendarDay::* reward;
  int battles;
  int wins;

  // Both thresholds must be met, and a zero is met from the start. So "entry" is done without a
  // battle, and "win5" looks at wins alone.
  bool IsDone(const Today& today) const { return today.battles >= battles && today.wins >= wins; }
};

// The names serve as JSON keys, as entries in `claimed` and as endings of command names. The claim
// handlers keep references to these elements, so the table must live as long as the program.
constexpr Task kTasks[] = {{"entry", &CalendarDay::entryReward, 0, 0},
                           {"match3", &CalendarDay::match3Reward, 3, 0},
                           {"win5", &CalendarDay::win5Reward, 0, 5}};

int CalendarLength(const Realm& realm) { return static_cast<int>(realm.world.rules.calendar.size()); }

// Calendar days count from 1 and wrap round: in a calendar of 7 days, day 7 reads index 6 and day
// 8 reads index 0. The length is a divisor, so the calendar must not be empty.
const Reward& RewardOf(const Realm& realm, const Today& today, const Task& task) {
  return realm.world.rules.calendar.at((today.calendarDay - 1) % CalendarLength(realm)).*task.reward;
}

void PushLoginReward(Realm& realm, const Player& player) {
  const Today& today = player.today;
  Json record = {{"day", today.calendarDay}, {"nextInSec", realm.SecondsUntil(NextMidnight(realm))}};
  for (const Task& task : kTasks) {
    record[task.name] = {{"done", task.IsDone(today)},
                         {"claimed", Contains(today.claimed, task.name)},
                         {"reward", Encode(RewardOf(realm, today, task))}};
  }
  realm.Push(player.uuid, "event.daily.login_reward", record);
}

void PushLocationTasks(Realm& realm, const Player& player) {
  const auto taskRecord = [&](const Location& location) {
    return Json{{"location", location.name},
                {"task", location.task.name},
                {"reward", Encode(location.task.reward)},
                {"isComplete", Contains(player.today.locationsDone, location.name)}};
  };
  // A task where the player may not fight yet would only beckon him to a locked card.
  Json::Array tasks;
  for (const Location& location : realm.world.rules.locations) {
    if (realm.RankOf(player) >= location.minPlayerLevel) tasks.push_back(taskRecord(location));
  }
  realm.Push(player.uuid, "event.daily.tasks.location",
             {{"nextInSec", realm.SecondsUntil(NextMidnight(realm))}, {"tasks", std::move(tasks)}});
}

// Both checks come before any change, and the claim is noted after `Grant`, so a grant that throws
// leaves the reward still to be claimed.
Json Claim(const Call& call, const Task& task) {
  Today& today = call.player.today;
  Require(task.IsDone(today), "The task is not done yet.");
  Require(!Contains(today.claimed, task.name), "The reward has been taken.");
  const Reward& reward = RewardOf(call.realm, today, task);
  Grant(call.realm, call.player, reward);
  today.claimed.emplace_back(task.name);
  ++call.player.career.tasksPersonal;
  PushLoginReward(call.realm, call.player);
  return Encode(reward);
}

// The days are numbered from 1 in calendar order, the same numbers that `SetCalendarDay` accepts.
Json Calendar(const Call& call) {
  int number = 0;
  return ListOf(ArrayOf(call.realm.world.rules.calendar,
                        [&](const CalendarDay& day) { return With({{"day", ++number}}, Encode(day)); }));
}

void SetCalendarDay(const Call& call) {
  const int64_t day = call.Number("day");
  // The range is checked on the 64-bit value, before the cast to `int` could cut it.
  Require(day >= 1 && day <= CalendarLength(call.realm), "There is no such day.", ErrorCode::NotFound);
  call.player.today.calendarDay = static_cast<int>(day);
  // The new day's rewards can be claimed afresh, while the battles and wins counted today stay.
  call.player.today.claimed.clear();
  PushLoginReward(call.realm, call.player);
}

// Takes the figures of this one battle, so a location's target has to be reached within a single
// battle. Any measure other than kills and headshots counts the win.
int Reached(Measure measure, const Outcome& outcome) {
  if (measure == Measure::kills) return outcome.kills;
  return measure == Measure::headshots ? outcome.headshots : outcome.win;
}

}  // namespace

// Whole days are counted first, then one is added. With days of 86,400 seconds, 100,000 gives
// 172,800, and exactly 86,400 gives 172,800 too, never the present moment.
double NextMidnight(const Realm& realm) {
  const int64_t today = realm.EpochSeconds() / kSecondsPerDay;
  return static_cast<double>((today + 1) * kSecondsPerDay);
}

bool TurnDay(Realm& realm, Player& player) {
  const int64_t date = realm.EpochSeconds() / kSecondsPerDay;
  // A second call on the same date changes nothing, nor does a clock that went backwards.
  if (date <= player.today.date) return false;
  const bool inARow = date == player.today.date + 1;
  // A streak moves on by one and wraps: in a calendar of 7 days, 3 becomes 4 and 7 becomes 1. A
  // missed date starts again at 1. Fields not named here, such as the counters and claims, return
  // to their defaults.
  player.today = {.date = date, .calendarDay = inARow ? player.today.calendarDay % CalendarLength(realm) + 1 : 1};
  for (Friendship& friendship : player.friends) {
    // A gift that was received but not taken survives the night; the other daily marks of the
    // friendship are reset.
    friendship = {.uuid = friendship.uuid, .giftReceived = friendship.giftReceived && !friendship.giftTaken};
  }
  return true;
}

void CountDailyBattle(Realm& realm, Player& player, const Location& location, const Outcome& outcome) {
  Today& today = player.today;
  ++today.battles;
  today.wins += outcome.win;
  const LocationTask& task = location.task;
  // A location pays once a day; its name in `locationsDone` stops later battles there from paying
  // again.
  if (Reached(task.measure, outcome) >= task.target && !Contains(today.locationsDone, location.name)) {
    today.locationsDone.push_back(location.name);
    ++player.career.tasksLocation;
    Grant(realm, player, task.reward);
    Achieve(realm, player, "complete_location_tasks");
  }
  // Pushed even when no location task was finished, since the raised counters may have completed a
  // calendar task. The account's new balance is left to the caller.
  PushDaily(realm, player);
}

void PushDaily(Realm& realm, const Player& player) {
  PushLoginReward(realm, player);
  PushLocationTasks(realm, player);
}

void AddDailyCommands(Commands& commands) {
  commands.Query("model.dailyreward", Calendar);
  commands.Action("cheat.daily_set_current_day", SetCalendarDay);
  for (const Task& task : kTasks) {
    commands.Action(fmt::format("user.dailyreward.claim_{}", task.name),
                    [&task](const Call& call) { return Claim(call, task); });
  }
}

}  // namespace tarvil::standin
