/*
 * Builds a flat list of "area/command name" strings from descriptors that are named by hand, one
 * block per area. Each block opens a single ClientApi namespace and passes its descriptors to a
 * shared lambda, which appends to the list that is returned at the end. The result therefore
 * follows the order of the blocks and of the arguments in them, and nothing here sorts it or drops
 * repeats. A descriptor that is not passed in a block does not appear in the result.
 */
#include "network/protocol/command_paths.h"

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

List<String> CommandPaths() {
  auto paths = List<String>::Empty();
  // The fold over the comma operator runs left to right, so paths are appended in argument order.
  // For example, add("friendsApi", search, kick) appends "friendsApi/friends.search" and then
  // "friendsApi/friends.kick". The area is the literal given by the caller and is not derived from
  // the namespace or from the command name.
  const auto add = [&](std::string_view area, const auto&... methods) {
    (paths.Add(fmt::format("{}/{}", area, methods.commandName)), ...);
  };
  {
    using namespace ClientApi::battle;
    // The braces limit the using-directive to this block. Without them, a name such as leave,
    // which both battle and clanApi have, would be ambiguous in the later block. The locals paths
    // and add hide any descriptor of the same name, so such a descriptor would have to be
    // qualified.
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
    // kick is also a descriptor of clanApi and groupApi; here it means friends.kick because only
    // friendsApi is open.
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
    // The model_ descriptors and the two smart getters at the end have names that start with
    // "model.", yet they are listed under this area, as in "inventoryApi/model.rifles". Code that
    // reads a path must not expect the area to match the start of the command name.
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
    // These commands are named after battles, so the first path is "matchmaking/battle.request".
    add("matchmaking", request, battle_cancel, battle_join);
  }
  {
    using namespace ClientApi::model;
    add("model", dailyreward, insignias, model_locations, model_rep_ratings, model_avatars, model_config,
        model_regions);
  }
  {
    using namespace ClientApi::serverInfo;
    // The argument is the descriptor inside the namespace of the same name. The namespace itself
    // is a member of ClientApi, which is not opened, so the bare name is not ambiguous.
    add("serverInfo", serverInfo);
  }
  {
    using namespace ClientApi::RatingApi;
    add("rating", soloTotal, soloWeekCurrent, soloWeekPrev, soloBeginnerWeekCurrent, soloExpertWeekCurrent,
        soloKillsTotal, soloKillsWeekCurrent, soloKillsWeekPrev, friendsTotal, soloTournamentWeekCurrent,
        soloTournamentWeekPrev, groupTournamentWeekCurrent, groupTournamentWeekPrev, clanTotal, clanWeekCurrent,
        clanWeekPrev, groupTotal, groupWeekCurrent);
  }
  {
    using namespace ClientApi::DailyApi;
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
  return paths;
}

}  // namespace tarvil::inline network
