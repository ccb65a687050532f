#include "network/records/items/insignias.h"

namespace tarvil::inline network {

TARVIL_ENUM(InsigniaType, medal, order, cup)
TARVIL_ENUM(InsigniaSeries, topWeekSolo, topWeekTournamentSolo, topWeekGroup, topWeekTournamentGroup, topWeekClan,
            everydayEntry)
TARVIL_RECORD(UserInsigniaData, Record, insigniaName, count)
TARVIL_RECORD(UserInsigniaListData, Record, list)
TARVIL_RECORD(ModelInsigniasReply, Record, insignias, insigniaTypes)

}  // namespace tarvil::inline network
