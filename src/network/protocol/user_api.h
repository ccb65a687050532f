/*
 * Types the calls and events that concern a player. A method constant binds a name to its request
 * and reply types, an event constant to its payload. `EventTutorial` has another form than the
 * other events: it is a type with the name in a template argument, so it is used where a type is
 * expected and not passed as a value.
 */
#pragma once

#include "network/client/network_controller.h"
#include "network/records/battle/history.h"
#include "network/records/common.h"
#include "network/records/items/insignias.h"
#include "network/records/metagame/shop.h"
#include "network/records/player/cards.h"
#include "network/records/player/profile.h"
#include "network/records/player/sign_in.h"

namespace tarvil::inline network {

namespace ClientApi::user {
// Both history calls reply with `BattleHistoryReply`, so the same paging code can read either.
// `PagableParams` has just the page and its size, while `UserPagableParams` derives from it and
// adds the `userUUID` of the player to look up.
inline constexpr ApiMethod<PagableParams, BattleHistoryReply> meBattleHistory{"user.stats.battles"};
inline constexpr ApiMethod<UserPagableParams, BattleHistoryReply> battleHistory{"user.stats.battles_not_me"};
inline constexpr ApiMethod<UserParams, UserStatsPersonalReply> stats{"user.stats.personal_not_me"};
inline constexpr ApiMethod<UserParams, UserGroupHistoryData> user_group_history{"user.stats.group_history"};
inline constexpr ApiMethod<GroupUserInviteData, UserClanHistoryReply> user_clan_history{"user.clan_history"};
inline constexpr ApiMethod<UserAboutParams, UserAboutReply> about{"user.about"};
inline constexpr ApiMethod<UserUpdateParams, NoReply> update{"user.update"};
inline constexpr ApiMethod<UserParams, UserInsigniaListData> insignias{"user.insignias"};
inline constexpr ApiMethod<UserCreateParams, UserCreateReply> user_create{"user.create"};
inline constexpr ApiMethod<UserSearchData, UserListData> user_search{"user.search"};
inline constexpr ApiMethod<UserSetStateData, NoReply> user_set_state{"user.set_state"};
// The parameter is a bare `String` where its neighbours take a named type, so the compiler checks
// nothing about its contents.
inline constexpr ApiMethod<String, NoReply> send_metrics{"user.send_metrics"};
}  // namespace ClientApi::user

namespace ClientApi::tutorial {
inline constexpr ApiMethod<StringValueParam, NoReply> set{"user.tutorial.set"};
}  // namespace ClientApi::tutorial

namespace ClientApi::social {
inline constexpr ApiMethod<NoParams, NoReply> join{"social.join"};
}  // namespace ClientApi::social

namespace ClientEvents::user {
inline constexpr ApiEvent<CrudDataUserAvatar> user_avatar_crud{"user_avatar_crud"};
inline constexpr ApiEvent<CrudUserPromotionData> user_promotion_crud{"user_promotion_crud"};
}  // namespace ClientEvents::user

using EventTutorial = NamedEvent<"event.tutorial", StringValueParam>;

}  // namespace tarvil::inline network
