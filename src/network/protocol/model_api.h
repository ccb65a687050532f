/*
 * Declares parameterless commands whose replies carry model data and server information, plus two
 * events that belong to the areas "model" and "common". Each command differs from the next only in
 * its name and reply type.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/items/insignias.h"
#include "network/records/metagame/daily.h"
#include "network/records/metagame/world.h"

namespace tarvil::inline network {

namespace ClientApi::model {
inline constexpr ApiMethod<NoParams, ModelDailyRewardReply> dailyreward{"model.dailyreward"};
// ClientApi::user also has a descriptor called insignias, so the two namespaces cannot be opened
// in the same scope without qualifying it.
inline constexpr ApiMethod<NoParams, ModelInsigniasReply> insignias{"model.insignias"};
inline constexpr ApiMethod<NoParams, ModelLocationsReply> model_locations{"model.locations"};
inline constexpr ApiMethod<NoParams, ModelReputationRatingReply> model_rep_ratings{"model.rep_ratings"};
inline constexpr ApiMethod<NoParams, ModelAvatarReply> model_avatars{"model.avatars"};
inline constexpr ApiMethod<NoParams, ModelConfig> model_config{"model.config"};
inline constexpr ApiMethod<NoParams, ModelRegionListData> model_regions{"model.regions"};
}  // namespace ClientApi::model

namespace ClientApi::serverInfo {
// Has the same name as its namespace, so the full name is ClientApi::serverInfo::serverInfo. The
// command name has no dotted prefix, unlike the "model." names above.
inline constexpr ApiMethod<NoParams, ServerInfoData> serverInfo{"server_info"};
}  // namespace ClientApi::serverInfo

namespace ClientEvents::model {
inline constexpr ApiEvent<WeekEventData> next_week_date{"next_week_date"};
}  // namespace ClientEvents::model

namespace ClientEvents::common {
inline constexpr ApiEvent<AnnouncementCrudData> announcement_crud{"announcement_crud"};
}  // namespace ClientEvents::common

}  // namespace tarvil::inline network
