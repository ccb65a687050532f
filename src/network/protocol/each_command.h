/*
 * Feeds a visitor the commands and events of the protocol one at a time, each with the name of its
 * area. C++ offers no way to list the members of a namespace, so the descriptors are spelled out
 * by hand, and one that is not added here is not visited. Descriptors go first, then the classes,
 * which are passed as kNamed tags because a type cannot be a function argument. That order matters
 * to the command catalogue, which keeps the first of two equal names. The walks keep no state of
 * their own; whatever is collected lives in the visitor.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/protocol/chat_api.h"
#include "network/protocol/cheat_api.h"
#include "network/protocol/clan_api.h"
#include "network/protocol/friends_api.h"
#include "network/protocol/group_api.h"
#include "network/protocol/inventory_api.h"
#include "network/protocol/matchmaking_api.h"
#include "network/protocol/model_api.h"
#include "network/protocol/rating_api.h"
#include "network/protocol/reward_api.h"
#include "network/protocol/shop_api.h"
#include "network/protocol/tournament_api.h"
#include "network/protocol/user_api.h"

namespace tarvil::inline network {

/// Stands for a command or an event that is a class of its own.
template <class T>
inline constexpr std::type_identity<T> kNamed{};

/// Walks every command that the client can send, by the group of `ClientApi` it is listed under, in the catalogue's
/// order: `visit(area, descriptor)` for each descriptor, then `visit(area, kNamed<Command>)` for each command that is a
/// class of its own. Some of those share a name with a descriptor or with each other, as they do in the protocol; the
/// catalogue keeps the first.
template <class Visit>
void EachCommand(Visit&& visit) {
  // Calls visit once per argument, left to right. The arguments have different types, so visit
  // must accept them all, through a generic lambda or overloads, and is instantiated for each
  // type. It is called as an lvalue and never forwarded, since it is used many times. The areas
  // are string literals, so a view kept by the visitor stays valid after the walk.
  const auto each = [&](std::string_view area, const auto&... methods) { (visit(area, methods), ...); };
  {
    using namespace ClientApi::battle;
    // One pair of braces per namespace keeps the short names apart: leave is in both battle and
    // clanApi, and kick is in three groups. It also stops the using-directive from reaching code
    // that includes this header. A descriptor named each or visit would be hidden by the local of
    // that name.
    each("battle", leave, playerShot, useBonus, shootBonus, resurrection, reload, ready, quickMessage);
  }
  {
    using namespace ClientApi::chatApi;
    each("chatApi", chat_send, chat_get_history, chat_read_history);
  }
  {
    using namespace ClientApi::cheat;
    each("cheat", crystalsAdd, crystalsSet, expAdd, expSet, killSelf, moneyAdd, moneySet, reppointsAdd, reppointsSet,
         cheat_daily_set_current_day);
  }
  {
    using namespace ClientApi::clanApi;
    each("clanApi", create, get_info, get_members, history, invite_clan_to_user_cancel, invite_clan_to_user_response,
         invite_clan_to_user_send, invite_user_to_clan_cancel, invite_user_to_clan_response, invite_user_to_clan_send,
         kick, leave, set_role, update, find);
  }
  {
    using namespace ClientApi::friendsApi;
    // The visitor sees the area "friendsApi" with search, whose command name is "friends.search";
    // the area is a label for the group and not a prefix of the name.
    each("friendsApi", search, kick, request_accept, request_decline, request_cancel, request_send, friends_send_gift,
         friends_take_gift);
  }
  {
    using namespace ClientApi::groupApi;
    each("groupApi", change_leader, create, find, history, info, group_update, group_leave, kick, get_info,
         invites_group_send, join, invites_group, invites_group_accept, invites_group_decline, invites_group_my_accept,
         invites_group_my_decline, group_invites_my);
  }
  {
    using namespace ClientApi::inventoryApi;
    // Commands named "model." are part of this group as well, such as model_rifles with
    // "model.rifles", because the area follows the namespace that declares the descriptor. Moving
    // one to the "model" call would change its area in the catalogue.
    each("inventoryApi", get, armorBuyout, armorClaim, armor_addon_buy, armor_addon_install, armor_buy, armor_camo_buy,
         armor_camo_install, armor_component_buy, armor_component_buyout, armor_component_install, armor_set_active,
         inventory_armor_smart_list, inventory_armor_smart_buy, inventory_armor_smart_setup, rifle_addon_buy,
         rifle_addon_install, rifle_buy, rifle_camo_buy, rifle_camo_install, rifleBuyout, rifleClaim,
         rifle_component_buy, rifle_component_buyout, rifle_component_install, rifle_set_active,
         inventory_rifle_smart_list, inventory_rifle_smart_buy, inventory_rifle_smart_setup, model_rifles, model_armor,
         model_armor_camo, model_rifles_camo, model_armor_addons, model_rifles_addons, get_armor_smart,
         get_rifle_smart);
  }
  {
    using namespace ClientApi::matchmaking;
    // battle_cancel is visited here, long before the class BattleCancel with the same name, so the
    // catalogue entry for "battle.cancel" is made from this descriptor.
    each("matchmaking", request, battle_cancel, battle_join);
  }
  {
    using namespace ClientApi::model;
    each("model", dailyreward, insignias, model_locations, model_rep_ratings, model_avatars, model_config,
         model_regions);
  }
  {
    using namespace ClientApi::serverInfo;
    // The bare name finds the descriptor, not the namespace it is in, because ClientApi itself is
    // not opened.
    each("serverInfo", serverInfo);
  }
  {
    using namespace ClientApi::rating;
    each("rating", soloTotal, soloWeekCurrent, soloWeekPrev, soloBeginnerWeekCurrent, soloExpertWeekCurrent,
         soloKillsTotal, soloKillsWeekCurrent, soloKillsWeekPrev, friendsTotal, soloTournamentWeekCurrent,
         soloTournamentWeekPrev, groupTournamentWeekCurrent, groupTournamentWeekPrev, clanTotal, clanWeekCurrent,
         clanWeekPrev, groupTotal, groupWeekCurrent);
  }
  {
    using namespace ClientApi::daily;
    each("daily", claim_entry, claim_match3, claim_win5);
  }
  {
    using namespace ClientApi::achievement;
    each("achievement", achievement_take);
  }
  {
    using namespace ClientApi::reward;
    each("reward", reward_accept);
  }
  {
    using namespace ClientApi::shop;
    each("shop", get_bonuses, shop_buy_bonus, shop_crystals, shop_buy_crystals, shop_gold, shop_gold_buy, shop_buy);
  }
  {
    using namespace ClientApi::soloTournament;
    each("soloTournament", tournament_solo_register);
  }
  {
    using namespace ClientApi::groupTournament;
    each("groupTournament", tournament_group_register);
  }
  {
    using namespace ClientApi::user;
    each("user", meBattleHistory, battleHistory, stats, user_group_history, user_clan_history, about, update, insignias,
         user_create, user_search, user_set_state, send_metrics);
  }
  {
    using namespace ClientApi::tutorial;
    each("tutorial", set);
  }
  {
    using namespace ClientApi::social;
    each("social", join);
  }
  // No descriptor group above uses the area "account", so its commands come from these classes
  // alone. Each tag carries just the type; a visitor that needs the command's name has to get it
  // from the class, as EntryOf does by creating a command object.
  each("account", kNamed<AuthLoginUUID>, kNamed<AuthLoginGPG>, kNamed<AuthLoginGameCenter>, kNamed<AuthBindGPG>,
       kNamed<AuthBindGameCenter>, kNamed<AuthUnbindGPG>, kNamed<AuthUnbindGameCenter>, kNamed<UserInfoCommand>,
       kNamed<InfoApi>, kNamed<Ping>, kNamed<AuthorizationLoginUuid>, kNamed<UserCreate>);
  // Repeats the name "battle.cancel". If this call were moved above the descriptor blocks, the
  // catalogue would take its entry from the class instead of the descriptor.
  each("matchmaking", kNamed<BattleCancel>);
  // The areas "matchmaking", "shop" and "cheat" have been visited before with their descriptors,
  // so the items of one area do not come in one run. A visitor that groups by area must be able to
  // return to an area it has already left.
  each("shop", kNamed<ShopBonuses>, kNamed<ShopBonusesBuy>, kNamed<ShopCrystals>, kNamed<ShopGold>);
  each("cheat", kNamed<CheatCrystalsSet>, kNamed<CheatExpAdd>, kNamed<CheatExpSet>, kNamed<CheatMoneySet>);
}

/// Walks every event that the client listens for in the same way: `visit(area, descriptor)` by the group of
/// `ClientEvents`, then `visit("named", kNamed<Event>)` for each event that is a class of its own.
template <class Visit>
void EachEvent(Visit&& visit) {
  // Works as the lambda in EachCommand does, but is local to this function, as its argument list
  // is made of event descriptors and event tags.
  const auto each = [&](std::string_view area, const auto&... events) { (visit(area, events), ...); };
  {
    using namespace ClientEvents::account;
    each("account", account_info_change, account_info);
  }
  {
    using namespace ClientEvents::battle;
    // Several names here, such as reload, useBonus and playerShot, are also command descriptors in
    // ClientApi::battle. They do not clash because the two namespaces are opened in different
    // functions. The bare achievement is the battle event; the namespace of that name is reachable
    // only through ClientEvents.
    each("battle", status, started, rpReward, updatePlayerStatus, useBonus, playerShot, playerDisconnected,
         playerConnected, achievement, endGame, resurrection, bonusShot, bonusSpawn, reload, quickMessage, kill,
         success_authorized, connection_error);
  }
  {
    using namespace ClientEvents::chat;
    each("chat", chat_message);
  }
  {
    using namespace ClientEvents::clan;
    each("clan", crud, clan_invite_crud, clan_invite_me_crud, clan_member_crud);
  }
  {
    using namespace ClientEvents::inventory;
    // daily_reward exists in ClientEvents::daily too. This block visits the inventory one,
    // "event.daily.login_reward", and the other is visited under "daily", so both reach the
    // visitor.
    each("inventory", daily_reward, crud_user_armor, crud_user_armor_component, crud_user_armor_component_delivery,
         crud_user_armor_addon, crud_user_armor_addon_installed, crud_user_armor_camo, crud_user_armor_camo_installed,
         crud_user_armor_smart_setup, crud_user_armor_smart_level, crud_user_rifle, crud_user_rifle_component,
         crud_user_rifle_component_delivery, crud_user_rifle_addon, crud_user_rifle_addon_installed,
         crud_user_rifle_camo, crud_user_rifle_camo_installed, crud_user_rifle_smart_setup, crud_user_rifle_smart_level,
         crud_user_insignia);
  }
  {
    using namespace ClientEvents::matchmaking;
    each("matchmaking", crud_battle_record, crud_battle);
  }
  {
    using namespace ClientEvents::model;
    each("model", next_week_date);
  }
  {
    using namespace ClientEvents::common;
    each("common", announcement_crud);
  }
  {
    using namespace ClientEvents::daily;
    each("daily", daily_reward, daily_tasks_personal, daily_tasks_location);
  }
  {
    using namespace ClientEvents::reward;
    each("reward", rewards, rewards_update);
  }
  {
    using namespace ClientEvents::achievement;
    each("achievement", achievement_update, achievements);
  }
  {
    using namespace ClientEvents::soloTournament;
    each("soloTournament", crud_solo_tournament, crud_solo_tournament_participant, crud_solo_tournament_tour,
         solo_tournament_result, solo_tournament_previous_result, solo_tournament_info);
  }
  {
    using namespace ClientEvents::groupTournament;
    each("groupTournament", crud_group_tournament, crud_group_tournament_participant, crud_group_tournament_tour,
         group_tournament_result, group_tournament_previous_result, group_tournament_info);
  }
  {
    using namespace ClientEvents::user;
    each("user", user_avatar_crud, user_promotion_crud);
  }
  // These classes share the one area "named", whatever feature they belong to: EventFriendsList
  // and EventGroupInfo both arrive under it. The event catalogue does not filter names, so a class
  // that repeats the name of a descriptor above still gets an entry of its own.
  each("named", kNamed<EventAccountInfo>, kNamed<EventSessionDisconnect>, kNamed<EventGameKill>,
       kNamed<EventGamePlayerShot>, kNamed<EventChatGroupNewMessage>, kNamed<EventChatPrivateNewMessage>,
       kNamed<EventChatPublicNewMessages>, kNamed<EventFriendsList>, kNamed<EventFriendsRequestsDeclined>,
       kNamed<EventFriendsRequestsIncoming>, kNamed<EventFriendsRequestsOutgoing>, kNamed<EventUserInfoChanged>,
       kNamed<EventGroupInfo>, kNamed<EventGroupInvitationPersonal>, kNamed<EventOnline>, kNamed<EventTutorial>);
}

}  // namespace tarvil::inline network
