/*
 * Builds insignia ids from enum names and turns the lobby's entries into the records that screens
 * show.
 */
#include "metagame/achievements/model/insignias_util.h"

#include "engine/base/text/text.h"
#include "engine/reflect/enums.h"

namespace tarvil::metagame {

String InsigniasUtil::GenerateInsigniaId(InsigniaType type, InsigniaSeries series) {
  return ToLower(EnumName(type) + "_" + EnumName(series));
}

InsigniaInfos InsigniasUtil::ConvertToInsigniaInfo(const List<Ref<UserInsigniaData>>& list) {
  InsigniaInfos infos = InsigniaInfos::Empty();
  for (const Ref<UserInsigniaData>& entry : list) {
    // Null entries are skipped, so indexes may differ from those in `list`.
    if (entry) infos.Add(InsigniaInfo::From(entry));
  }
  return infos;
}

}  // namespace tarvil::metagame
