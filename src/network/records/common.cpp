/*
 * Registers the shared parameter records and enums, and works out countdowns from the clock.
 */
#include "network/records/common.h"

#include <algorithm>

#include "engine/base/text/format.h"
#include "engine/reflect/json_mapping.h"

namespace tarvil::inline network {
namespace {

// Accepts whatever JSON arrives and reads nothing from it, so an event without data does not fail
// on its payload.
bool ReadUnit(Unit&, const Json&, JsonReader&) { return true; }

}  // namespace

TARVIL_REFLECT(Unit, Record) { type.ReadWith<ReadUnit>(); }
TARVIL_RECORD(StringNameParam, Record, name)
TARVIL_RECORD(StringValueParam, Record, value)
TARVIL_RECORD(LongValueParam, Record, value)
TARVIL_RECORD(SetCurrentDayData, Record, day)
TARVIL_RECORD(PagableParams, Record, page, size)
TARVIL_RECORD(UserPagableParams, PagableParams, userUUID)
TARVIL_RECORD(PageRequest, Record, page, size)
TARVIL_RECORD(UserParams, Record, userUUID)
TARVIL_RECORD(UserUuidData, Record, userUuid)
TARVIL_RECORD(InsigniaCountData, Record, insigniaId, count)
TARVIL_ENUM(BattleType, none, solo, team, clan, group, tournament_solo, tournament_group)
TARVIL_ENUM(BonusEnum, undefined, medKit, oneShot, hint, crystals, visor)
TARVIL_REFLECT(TimeData, Record) {
  // `fixedAt` is left out, so it keeps the local clock of the moment the record was made, from
  // which `ActualVia` counts.
  TARVIL_FIELDS(epochSeconds, via);
  TARVIL_PROPERTIES(ActualVia);
}

int32_t SecondsLeft(int32_t via, DateTime since) {
  // With `via` 30 and 12.4 seconds gone, 17.6 is left and the cast cuts it to 17. The clamp comes
  // first because casting a double outside the int32 range is undefined.
  const double left = via - (DateTime::Now() - since).TotalSeconds();
  return static_cast<int32_t>(std::clamp<double>(left, INT32_MIN, INT32_MAX));
}

// `fixedAt` takes its default here, so the countdown starts at this call; `epochSeconds` stays 0.
Ref<TimeData> TimeData::OfVia(std::optional<int32_t> seconds) {
  if (!seconds) return nullptr;
  return TimeData{.via = *seconds};
}

String TimeData::ToString() const {
  return Format("epochSeconds: {0}, via: {1}, fixedAt: {2}, actualVia: {3}", epochSeconds, via, fixedAt,
                GetActualVia());
}

}  // namespace tarvil::inline network
