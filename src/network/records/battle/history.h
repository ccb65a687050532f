/*
 * Describes one page of battle history and the entries in it, with a comparer that lists the
 * entry's fields one by one. A field added to the entry has to be added to that list too, or the
 * comparer does not look at it.
 */
#pragma once

#include "engine/reflect/reflect.h"
#include "network/records/record_comparer.h"

namespace tarvil::inline network {

struct UserBattleHistoryData : Record {
  int64_t startSec = 0;
  String location;
  String type;
  int32_t kills = 0;
  int32_t deaths = 0;
  int32_t rp = 0;
  bool win = false;
};

using UserBattleHistoryDataComparer =
    RecordComparer<UserBattleHistoryData, &UserBattleHistoryData::startSec, &UserBattleHistoryData::location,
                   &UserBattleHistoryData::type, &UserBattleHistoryData::kills, &UserBattleHistoryData::deaths,
                   &UserBattleHistoryData::rp, &UserBattleHistoryData::win>;

struct BattleHistoryReply : Record {
  int32_t totalPages = 0;
  int64_t totalElements = 0;
  List<Ref<UserBattleHistoryData>> list;
};

}  // namespace tarvil::inline network
