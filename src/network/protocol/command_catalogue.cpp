#include "network/protocol/command_catalogue.h"

#include <set>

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

namespace {

template <class P, class R>
CatalogueEntry EntryOf(std::string_view area, ApiMethod<P, R> method) {
  return {String(area), method.commandName, method.serverType, &TypeOf<P>(), &TypeOf<R>()};
}

template <class Command>
CatalogueEntry EntryOf(std::string_view area) {
  const Command command;
  return {String(area), command.UrlPref(), command.GetServerType(), &TypeOf<typename Command::Params>(),
          &TypeOf<typename Command::Reply>()};
}

}  // namespace

List<CatalogueEntry> CommandCatalogue() {
  auto entries = List<CatalogueEntry>::Empty();
  std::set<String> names;
  const auto keep = [&](CatalogueEntry entry) {
    if (names.insert(entry.commandName).second) entries.Add(std::move(entry));
  };
  const auto add = [&](std::string_view area, const auto&... methods) { (keep(EntryOf(area, methods)), ...); };
  {
    using namespace ClientApi::battle;
    add("battle", leave, playerShot, useBonus, shootBonus, resurrection, reload, ready, quickMessage);
  }
  {
    using namespace ClientApi::chatApi;
    add("chatApi", chat_send, chat_get_history, chat_read_history);
  }
  {
    using namespace ClientApi::cheat;
    add("cheat", crystalsAdd, crystalsSet, expAdd, expSet, killSelf, moneyAdd, moneySet, reppointsAdd, reppointsSet,
        cheat_daily_set_current_day);
  }
  {
    using namespace ClientApi::clanApi;
    add("clanApi", create, get_info, get_members, history, invite_clan_to_user_cancel, invite_clan_to_user_response,
        invite_clan_to_user_send, invite_user_to_clan_cancel, invite_user_to_clan_response, invite_user_to_clan_send,
        kick, leave, set_role, update, find);
  }
  {
    using namespace ClientApi::friendsApi;
    add("friendsApi", search, kick, request_accept, request_decline, request_cancel, request_send, friends_send_gift,
        friends_take_gift);
  }
  {
    using namespace ClientApi::groupApi;
    add("groupApi", change_leader, create, find, history, info, group_update, group_leave, kick, get_info,
        invites_group_send, join, invites_group, invites_group_accept, invites_group_decline, invites_group_my_accept,
        invites_group_my_decline, group_invites_my);
  }
  {
    using namespace ClientApi::inventoryApi;
    add("inventoryApi", get, armorBuyout, armorClaim, armor_addon_buy, armor_addon_install, armor_buy, armor_camo_buy,
        armor_camo_install, armor_component_buy, armor_component_buyout, armor_component_install, armor_set_active,
        inventory_armor_smart_list, inventory_armor_smart_buy, inventory_armor_smart_setup, rifle_addon_buy,
        rifle_addon_install, rifle_buy, rifle_camo_buy, rifle_camo_install, rifleBuyout, rifleClaim,
        rifle_component_buy, rifle_component_buyout, rifle_component_install, rifle_set_active,
        inventory_rifle_smart_list, inventory_rifle_smart_buy, inventory_rifle_smart_setup, model_rifles, model_armor,
        model_armor_camo, model_rifles_camo, model_armor_addons, model_rifles_addons, get_armor_smart, get_rifle_smart);
  }
  {
    using namespace ClientApi::matchmaking;
    add("matchmaking", request, battle_cancel, battle_join);
  }
  {
    using namespace ClientApi::model;
    add("model", dailyreward, insignias, model_locations, model_rep_ratings, model_avatars, model_config,
        model_regions);
  }
  {
    using namespace ClientApi::serverInfo;
    add("serverInfo", serverInfo);
  }
  {
    using namespace ClientApi::rating;
    add("rating", soloTotal, soloWeekCurrent, soloWeekPrev, soloBeginnerWeekCurrent, soloExpertWeekCurrent,
        soloKillsTotal, soloKillsWeekCurrent, soloKillsWeekPrev, friendsTotal, soloTournamentWeekCurrent,
        soloTournamentWeekPrev, groupTournamentWeekCurrent, groupTournamentWeekPrev, clanTotal, clanWeekCurrent,
        clanWeekPrev, groupTotal, groupWeekCurrent);
  }
  {
    using namespace ClientApi::daily;
    add("daily", claim_entry, claim_match3, claim_win5);
  }
  {
    using namespace ClientApi::achievement;
    add("achievement", achievement_take);
  }
  {
    using namespace ClientApi::reward;
    add("reward", reward_accept);
  }
  {
    using namespace ClientApi::shop;
    add("shop", get_bonuses, shop_buy_bonus, shop_crystals, shop_buy_crystals, shop_gold, shop_gold_buy, shop_buy);
  }
  {
    using namespace ClientApi::soloTournament;
    add("soloTournament", tournament_solo_register);
  }
  {
    using namespace ClientApi::groupTournament;
    add("groupTournament", tournament_group_register);
  }
  {
    using namespace ClientApi::user;
    add("user", meBattleHistory, battleHistory, stats, user_group_history, user_clan_history, about, update, insignias,
        user_create, user_search, user_set_state, send_metrics);
  }
  {
    using namespace ClientApi::tutorial;
    add("tutorial", set);
  }
  {
    using namespace ClientApi::social;
    add("social", join);
  }
  // Some of these repeat a descriptor listed above, which is kept.
  const auto addNamed = [&]<class... Commands>(std::string_view area) { (keep(EntryOf<Commands>(area)), ...); };
  addNamed.operator()<AuthLoginUUID, AuthLoginGPG, AuthLoginGameCenter, AuthBindGPG, AuthBindGameCenter, AuthUnbindGPG,
                      AuthUnbindGameCenter, UserInfoCommand, InfoApi, Ping>("account");
  addNamed.operator()<BattleCancel>("matchmaking");
  addNamed.operator()<ShopBonuses, ShopBonusesBuy, ShopCrystals, ShopGold>("shop");
  return entries;
}

List<EventCatalogueEntry> EventCatalogue() {
  auto entries = List<EventCatalogueEntry>::Empty();
  const auto add = [&]<class... T>(std::string_view area, ApiEvent<T>... events) {
    (entries.Add({String(area), events.eventName, &TypeOf<T>()}), ...);
  };
  const auto addNamed = [&]<class... Events>() {
    (entries.Add({"named", Events::eventName, &TypeOf<typename Events::EventReply>()}), ...);
  };
  {
    using namespace ClientEvents::account;
    add("account", account_info_change, account_info);
  }
  {
    using namespace ClientEvents::battle;
    add("battle", status, started, rpReward, updatePlayerStatus, useBonus, playerShot, playerDisconnected,
        playerConnected, achievement, endGame, resurrection, bonusShot, bonusSpawn, reload, quickMessage, kill,
        success_authorized, connection_error);
  }
  {
    using namespace ClientEvents::chat;
    add("chat", chat_message);
  }
  {
    using namespace ClientEvents::clan;
    add("clan", crud, clan_invite_crud, clan_invite_me_crud, clan_member_crud);
  }
  {
    using namespace ClientEvents::inventory;
    add("inventory", daily_reward, crud_user_armor, crud_user_armor_component, crud_user_armor_component_delivery,
        crud_user_armor_addon, crud_user_armor_addon_installed, crud_user_armor_camo, crud_user_armor_camo_installed,
        crud_user_armor_smart_setup, crud_user_armor_smart_level, crud_user_rifle, crud_user_rifle_component,
        crud_user_rifle_component_delivery, crud_user_rifle_addon, crud_user_rifle_addon_installed,
        crud_user_rifle_camo, crud_user_rifle_camo_installed, crud_user_rifle_smart_setup, crud_user_rifle_smart_level,
        crud_user_insignia);
  }
  {
    using namespace ClientEvents::matchmaking;
    add("matchmaking", crud_battle_record, crud_battle);
  }
  {
    using namespace ClientEvents::model;
    add("model", next_week_date);
  }
  {
    using namespace ClientEvents::common;
    add("common", announcement_crud);
  }
  {
    using namespace ClientEvents::daily;
    add("daily", daily_reward, daily_tasks_personal, daily_tasks_location);
  }
  {
    using namespace ClientEvents::reward;
    add("reward", rewards, rewards_update);
  }
  {
    using namespace ClientEvents::achievement;
    add("achievement", achievement_update, achievements);
  }
  {
    using namespace ClientEvents::soloTournament;
    add("soloTournament", crud_solo_tournament, crud_solo_tournament_participant, crud_solo_tournament_tour,
        solo_tournament_result, solo_tournament_previous_result, solo_tournament_info);
  }
  {
    using namespace ClientEvents::groupTournament;
    add("groupTournament", crud_group_tournament, crud_group_tournament_participant, crud_group_tournament_tour,
        group_tournament_result, group_tournament_previous_result, group_tournament_info);
  }
  {
    using namespace ClientEvents::user;
    add("user", user_avatar_crud, user_promotion_crud);
  }
  addNamed
      .operator()<EventAccountInfo, EventSessionDisconnect, EventGameKill, EventGamePlayerShot,
                  EventChatGroupNewMessage, EventChatPrivateNewMessage, EventChatPublicNewMessages, EventFriendsList,
                  EventFriendsRequestsDeclined, EventFriendsRequestsIncoming, EventFriendsRequestsOutgoing,
                  EventUserInfoChanged, EventGroupInfo, EventGroupInvitationPersonal, EventOnline, EventTutorial>();
  return entries;
}

List<String> CommandPaths() {
  auto paths = List<String>::Empty();
  for (const CatalogueEntry& entry : CommandCatalogue()) paths.Add(fmt::format("{}/{}", entry.area, entry.commandName));
  return paths;
}

}  // namespace tarvil::inline network
