#pragma once

#include "engine/base/time/date_time.h"
#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

/// A value that says nothing: the data of an event that has none, the update of a table that is never updated.
struct Unit : Record {};

struct StringNameParam : Record {
  String name;
};

struct StringValueParam : Record {
  String value;
};

struct LongValueParam : Record {
  int64_t value = 0;
};

struct SetCurrentDayData : Record {
  int32_t day = 0;
};

struct PagableParams : Record {
  int32_t page = 0;
  int32_t size = 0;
};

struct UserPagableParams : PagableParams {
  String userUUID;
};

struct PageRequest : Record {
  int32_t page = 0;
  int32_t size = 0;
};

struct UserParams : Record {
  String userUUID;
};

struct UserUuidData : Record {
  String userUuid;
};

struct InsigniaCountData : Record {
  String insigniaId;
  int32_t count = 0;
};

enum class BattleType { none, solo, team, clan, group, tournament_solo, tournament_group };

enum class BonusEnum { undefined, medKit, oneShot, hint, crystals, visor };

/// What is left now of a countdown that stood at `via` seconds at `since`. Negative once it has passed.
int32_t SecondsLeft(int32_t via, DateTime since);

/// A point in time, with the seconds that were left until it when the record arrived.
struct TimeData : Record {
  static Ref<TimeData> OfVia(std::optional<int32_t> seconds);

  int32_t GetActualVia() const { return SecondsLeft(via, fixedAt); }
  String ToString() const;

  int64_t epochSeconds = 0;
  int32_t via = 0;
  /// Not sent: the clock when the record was made.
  DateTime fixedAt = DateTime::Now();
};

}  // namespace tarvil::inline network
