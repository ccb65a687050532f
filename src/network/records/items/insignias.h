#pragma once

#include "engine/reflect/reflect.h"
#include "network/tables/crud_data.h"

namespace tarvil::inline network {

enum class InsigniaType { medal, order, cup };

enum class InsigniaSeries {
  topWeekSolo,
  topWeekTournamentSolo,
  topWeekGroup,
  topWeekTournamentGroup,
  topWeekClan,
  everydayEntry
};

struct UserInsigniaData : Record {
  String insigniaName;
  int32_t count = 0;
};

struct UserInsigniaListData : Record {
  List<Ref<UserInsigniaData>> list;
};

struct ModelInsigniasReply : Record {
  List<String> insignias;
  List<String> insigniaTypes;
};

using CrudUserInsigniaData = CrudData<UserInsigniaData, UserInsigniaData, String>;
using UserDataInsignia = CrudUserInsigniaData;

}  // namespace tarvil::inline network
