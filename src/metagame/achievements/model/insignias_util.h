#pragma once

#include "core/server_data/preload_server_constants_service.h"
#include "network/records/items/insignias.h"

namespace tarvil::metagame {

using InsigniaInfos = List<Ref<InsigniaInfo>>;

/// Insignias as the lobby names and sends them, and as the screens show them.
struct InsigniasUtil {
  /// Such as "medal_topweeksolo".
  static String GenerateInsigniaId(InsigniaType type, InsigniaSeries series);
  /// One for each entry, in order.
  static InsigniaInfos ConvertToInsigniaInfo(const List<Ref<UserInsigniaData>>& list);
  static Ref<InsigniaInfo> ConvertToInsigniaInfo(const Ref<UserInsigniaData>& entry) {
    return InsigniaInfo::From(entry);
  }
};

}  // namespace tarvil::metagame
