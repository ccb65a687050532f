#include <set>

#include "engine/reflect/json_mapping.h"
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
#include "network/socket_test.h"

namespace tarvil {
namespace {

constexpr ServerType kSignIn = ServerType::Authorization;
constexpr ServerType kLobby = ServerType::LobbyServer;
constexpr ServerType kGame = ServerType::GameServer;

/// JSON with a value in every field, however deep. A record that nobody registered cannot be written back.
Json SampleOf(const Type& type) {
  using Kind = Type::Kind;
  if (&type == &TypeOf<StatsCollection>()) return Json::Array{SampleOf(TypeOf<Stat>())};
  if (&type == &TypeOf<Stat>()) return {{"stat", "money"}, {"value", 1}};
  switch (type.kind) {
    case Kind::Bool:
      return true;
    case Kind::Float:
      return 1.5;
    case Kind::Text:
      return "text";
    case Kind::Optional:
    case Kind::Ref:
      return SampleOf(*type.element);
    case Kind::List:
      return Json::Array{SampleOf(*type.element)};
    case Kind::Class: {
      Json::Object members;
      for (const Member* member : type.Members()) {
        if (member->isStored) members.push_back({member->name, SampleOf(*member->type)});
      }
      return members;
    }
    default:
      return 1;
  }
}

struct Case {
  std::string name;
  const Type* record;
  /// Sends or subscribes, so that the record that comes is written to `received`.
  std::function<void(Json& received)> start;
  ServerType server = kLobby;
};

template <class R>
ReplyCallback<R> Keep(Json& received) {
  return [&received](const NetworkReply<R>& reply) {
    received = reply.HasError() ? ToJson(reply.error) : ToJson(reply.data);
  };
}

template <class P, class R>
Case Command(ApiMethod<P, R> method, const char* name, ServerType server = kLobby) {
  return {name, &TypeOf<R>(), [method](Json& received) { Network().Send(method, P{}, Keep<R>(received)); }, server};
}

template <class C>
Case Command(const char* name, ServerType server = kLobby) {
  using R = typename C::Reply;
  return {name, &TypeOf<R>(), [](Json& received) { Network().SendBackToReply(C::Make(), Keep<R>(received)); }, server};
}

template <class T>
Case Pushed(ApiEvent<T> event, const char* name) {
  return {name, &TypeOf<T>(), [event](Json& received) {
            Network().AddEventListener(event, [&](const Ref<T>& data) { received = ToJson(data); });
          }};
}

template <class E>
Case Pushed(const char* name) {
  return {name, &TypeOf<typename E::EventReply>(), [](Json& received) {
            Network().AddEventListener(E::Make([&](const auto& data) { received = ToJson(data); }));
          }};
}

std::vector<Case> AllCommands() {
  return {
      Command(ClientApi::user::meBattleHistory, "user.stats.battles"),
      Command(ClientApi::user::battleHistory, "user.stats.battles_not_me"),
      Command(ClientApi::user::stats, "user.stats.personal_not_me"),
      Command(ClientApi::user::user_group_history, "user.stats.group_history"),
      Command(ClientApi::user::user_clan_history, "user.clan_history"),
      Command(ClientApi::user::about, "user.about"),
      Command(ClientApi::user::update, "user.update"),
      Command(ClientApi::user::insignias, "user.insignias"),
      Command(ClientApi::user::user_create, "user.create"),
      Command(ClientApi::user::user_search, "user.search"),
      Command(ClientApi::user::user_set_state, "user.set_state"),
      Command(ClientApi::user::send_metrics, "user.send_metrics"),
      Command(ClientApi::tutorial::set, "user.tutorial.set"),
      Command(ClientApi::daily::claim_entry, "user.dailyreward.claim_entry"),
      Command(ClientApi::daily::claim_match3, "user.dailyreward.claim_match3"),
      Command(ClientApi::daily::claim_win5, "user.dailyreward.claim_win5"),
      Command(ClientApi::model::dailyreward, "model.dailyreward"),
      Command(ClientApi::model::insignias, "model.insignias"),
      Command(ClientApi::model::model_locations, "model.locations"),
      Command(ClientApi::model::model_rep_ratings, "model.rep_ratings"),
      Command(ClientApi::model::model_avatars, "model.avatars"),
      Command(ClientApi::model::model_config, "model.config"),
      Command(ClientApi::model::model_regions, "model.regions"),
      Command(ClientApi::achievement::achievement_take, "achievement.take"),
      Command(ClientApi::social::join, "social.join"),
      Command(ClientApi::reward::reward_accept, "reward.accept"),
      Command(ClientApi::serverInfo::serverInfo, "server_info"),
      Command(ClientApi::rating::soloTotal, "rating.solo.total"),
      Command(ClientApi::rating::soloWeekCurrent, "rating.solo.week_current"),
      Command(ClientApi::rating::soloWeekPrev, "rating.solo.week_prev"),
      Command(ClientApi::rating::soloBeginnerWeekCurrent, "rating.solo.beginner.week_current"),
      Command(ClientApi::rating::soloExpertWeekCurrent, "rating.solo.expert.week_current"),
      Command(ClientApi::rating::soloKillsTotal, "rating.solo.kills.total"),
      Command(ClientApi::rating::soloKillsWeekCurrent, "rating.solo.kills.week_current"),
      Command(ClientApi::rating::soloKillsWeekPrev, "rating.solo.kills.week_prev"),
      Command(ClientApi::rating::friendsTotal, "rating.friends.total"),
      Command(ClientApi::rating::soloTournamentWeekCurrent, "rating.solo_tournament.week_current"),
      Command(ClientApi::rating::soloTournamentWeekPrev, "rating.solo_tournament.week_prev"),
      Command(ClientApi::rating::groupTournamentWeekCurrent, "rating.group_tournament.week_current"),
      Command(ClientApi::rating::groupTournamentWeekPrev, "rating.group_tournament.week_prev"),
      Command(ClientApi::rating::clanTotal, "rating.clan.total"),
      Command(ClientApi::rating::clanWeekCurrent, "rating.clan.week_current"),
      Command(ClientApi::rating::clanWeekPrev, "rating.clan.week_prev"),
      Command(ClientApi::rating::groupTotal, "rating.group.total"),
      Command(ClientApi::rating::groupWeekCurrent, "rating.group.week_current"),
      Command(ClientApi::soloTournament::tournament_solo_register, "tournament.register_solo"),
      Command(ClientApi::groupTournament::tournament_group_register, "tournament.register_group"),
      Command(ClientApi::shop::get_bonuses, "shop.bonuses"),
      Command(ClientApi::shop::shop_buy_bonus, "shop.bonuses.buy"),
      Command(ClientApi::shop::shop_crystals, "shop.crystals"),
      Command(ClientApi::shop::shop_buy_crystals, "shop.crystals.buy"),
      Command(ClientApi::shop::shop_gold, "shop.gold"),
      Command(ClientApi::shop::shop_gold_buy, "shop.gold.buy"),
      Command(ClientApi::shop::shop_buy, "shop.buy"),
      Command(ClientApi::cheat::crystalsAdd, "cheat.crystals.add"),
      Command(ClientApi::cheat::crystalsSet, "cheat.crystals.set"),
      Command(ClientApi::cheat::expAdd, "cheat.exp.add"),
      Command(ClientApi::cheat::expSet, "cheat.exp.set"),
      Command(ClientApi::cheat::killSelf, "cheat.kill_self"),
      Command(ClientApi::cheat::moneyAdd, "cheat.money.add"),
      Command(ClientApi::cheat::moneySet, "cheat.money.set"),
      Command(ClientApi::cheat::reppointsAdd, "cheat.reppoints.add"),
      Command(ClientApi::cheat::reppointsSet, "cheat.reppoints.set"),
      Command(ClientApi::cheat::cheat_daily_set_current_day, "cheat.daily_set_current_day"),
      Command(ClientApi::battle::leave, "game.leave", kGame),
      Command(ClientApi::battle::playerShot, "game.playerShot", kGame),
      Command(ClientApi::battle::useBonus, "game.useBonus", kGame),
      Command(ClientApi::battle::shootBonus, "game.shootBonus", kGame),
      Command(ClientApi::battle::resurrection, "game.resurrection", kGame),
      Command(ClientApi::battle::reload, "game.reload", kGame),
      Command(ClientApi::battle::ready, "game.ready", kGame),
      Command(ClientApi::battle::quickMessage, "game.quickMessage", kGame),
      Command(ClientApi::matchmaking::request, "battle.request"),
      Command(ClientApi::matchmaking::battle_cancel, "battle.cancel"),
      Command(ClientApi::matchmaking::battle_join, "battle.join"),
      Command(ClientApi::inventoryApi::get, "inventory.get"),
      Command(ClientApi::inventoryApi::armorBuyout, "inventory.upgrade.armor.buyout"),
      Command(ClientApi::inventoryApi::armorClaim, "inventory.upgrade.armor.claim"),
      Command(ClientApi::inventoryApi::armor_addon_buy, "inventory.armor.addon.buy"),
      Command(ClientApi::inventoryApi::armor_addon_install, "inventory.armor.addon.install"),
      Command(ClientApi::inventoryApi::armor_buy, "inventory.armor.buy"),
      Command(ClientApi::inventoryApi::armor_camo_buy, "inventory.armor.camo.buy"),
      Command(ClientApi::inventoryApi::armor_camo_install, "inventory.armor.camo.install"),
      Command(ClientApi::inventoryApi::armor_component_buy, "inventory.armor.component.buy"),
      Command(ClientApi::inventoryApi::armor_component_buyout, "inventory.armor.component.buyout"),
      Command(ClientApi::inventoryApi::armor_component_install, "inventory.armor.component.install"),
      Command(ClientApi::inventoryApi::armor_set_active, "inventory.armor.set_active"),
      Command(ClientApi::inventoryApi::inventory_armor_smart_list, "inventory.armor.smart.list"),
      Command(ClientApi::inventoryApi::inventory_armor_smart_buy, "inventory.armor.smart.buy"),
      Command(ClientApi::inventoryApi::inventory_armor_smart_setup, "inventory.armor.smart.setup"),
      Command(ClientApi::inventoryApi::rifle_addon_buy, "inventory.rifle.addon.buy"),
      Command(ClientApi::inventoryApi::rifle_addon_install, "inventory.rifle.addon.install"),
      Command(ClientApi::inventoryApi::rifle_buy, "inventory.rifle.buy"),
      Command(ClientApi::inventoryApi::rifle_camo_buy, "inventory.rifle.camo.buy"),
      Command(ClientApi::inventoryApi::rifle_camo_install, "inventory.rifle.camo.install"),
      Command(ClientApi::inventoryApi::rifleBuyout, "inventory.upgrade.rifle.buyout"),
      Command(ClientApi::inventoryApi::rifleClaim, "inventory.upgrade.rifle.claim"),
      Command(ClientApi::inventoryApi::rifle_component_buy, "inventory.rifle.component.buy"),
      Command(ClientApi::inventoryApi::rifle_component_buyout, "inventory.rifle.component.buyout"),
      Command(ClientApi::inventoryApi::rifle_component_install, "inventory.rifle.component.install"),
      Command(ClientApi::inventoryApi::rifle_set_active, "inventory.rifle.set_active"),
      Command(ClientApi::inventoryApi::inventory_rifle_smart_list, "inventory.rifle.smart.list"),
      Command(ClientApi::inventoryApi::inventory_rifle_smart_buy, "inventory.rifle.smart.buy"),
      Command(ClientApi::inventoryApi::inventory_rifle_smart_setup, "inventory.rifle.smart.setup"),
      Command(ClientApi::inventoryApi::model_rifles, "model.rifles"),
      Command(ClientApi::inventoryApi::model_armor, "model.armor"),
      Command(ClientApi::inventoryApi::model_armor_camo, "model.armor.camo"),
      Command(ClientApi::inventoryApi::model_rifles_camo, "model.rifles.camo"),
      Command(ClientApi::inventoryApi::model_armor_addons, "model.armor.addons"),
      Command(ClientApi::inventoryApi::model_rifles_addons, "model.rifles.addons"),
      Command(ClientApi::inventoryApi::get_armor_smart, "model.armor.smart"),
      Command(ClientApi::inventoryApi::get_rifle_smart, "model.rifle.smart"),
      Command(ClientApi::groupApi::change_leader, "group.change_leader"),
      Command(ClientApi::groupApi::create, "group.create"),
      Command(ClientApi::groupApi::find, "group.find"),
      Command(ClientApi::groupApi::history, "group.history"),
      Command(ClientApi::groupApi::info, "group.info"),
      Command(ClientApi::groupApi::group_update, "group.update"),
      Command(ClientApi::groupApi::group_leave, "group.leave"),
      Command(ClientApi::groupApi::kick, "group.kick"),
      Command(ClientApi::groupApi::get_info, "group.get_info"),
      Command(ClientApi::groupApi::invites_group_send, "group.invites.group.send"),
      Command(ClientApi::groupApi::join, "group.join"),
      Command(ClientApi::groupApi::invites_group, "group.invites.group"),
      Command(ClientApi::groupApi::invites_group_accept, "group.invites.group.accept"),
      Command(ClientApi::groupApi::invites_group_decline, "group.invites.group.decline"),
      Command(ClientApi::groupApi::invites_group_my_accept, "group.invites.my.accept"),
      Command(ClientApi::groupApi::invites_group_my_decline, "group.invites.my.decline"),
      Command(ClientApi::groupApi::group_invites_my, "group.invites.my"),
      Command(ClientApi::chatApi::chat_send, "chat.send"),
      Command(ClientApi::chatApi::chat_get_history, "chat.get_history"),
      Command(ClientApi::chatApi::chat_read_history, "chat.read_history"),
      Command(ClientApi::friendsApi::search, "friends.search"),
      Command(ClientApi::friendsApi::kick, "friends.kick"),
      Command(ClientApi::friendsApi::request_accept, "friends.request.accept"),
      Command(ClientApi::friendsApi::request_decline, "friends.request.decline"),
      Command(ClientApi::friendsApi::request_cancel, "friends.request.cancel"),
      Command(ClientApi::friendsApi::request_send, "friends.request.send"),
      Command(ClientApi::friendsApi::friends_send_gift, "friends.send_gift"),
      Command(ClientApi::friendsApi::friends_take_gift, "friends.take_gift"),
      Command(ClientApi::clanApi::create, "clan.create"),
      Command(ClientApi::clanApi::get_info, "clan.get_info"),
      Command(ClientApi::clanApi::get_members, "clan.get_members"),
      Command(ClientApi::clanApi::history, "clan.history"),
      Command(ClientApi::clanApi::invite_clan_to_user_cancel, "clan.invite_clan_to_user.cancel"),
      Command(ClientApi::clanApi::invite_clan_to_user_response, "clan.invite_clan_to_user.response"),
      Command(ClientApi::clanApi::invite_clan_to_user_send, "clan.invite_clan_to_user.send"),
      Command(ClientApi::clanApi::invite_user_to_clan_cancel, "clan.invite_user_to_clan.cancel"),
      Command(ClientApi::clanApi::invite_user_to_clan_response, "clan.invite_user_to_clan.response"),
      Command(ClientApi::clanApi::invite_user_to_clan_send, "clan.invite_user_to_clan.send"),
      Command(ClientApi::clanApi::kick, "clan.kick"),
      Command(ClientApi::clanApi::leave, "clan.leave"),
      Command(ClientApi::clanApi::set_role, "clan.set_role"),
      Command(ClientApi::clanApi::update, "clan.update"),
      Command(ClientApi::clanApi::find, "clan.find"),
      Command<AuthorizationLoginUuid>("auth.login.uuid", kSignIn),
      Command<AuthLoginUUID>("auth.login.uuid", kSignIn),
      Command<AuthLoginGPG>("auth.login.gpg", kSignIn),
      Command<AuthLoginGameCenter>("auth.login.game_center", kSignIn),
      Command<AuthBindGPG>("auth.bind.gpg"),
      Command<AuthBindGameCenter>("auth.bind.game_center"),
      Command<AuthUnbindGPG>("auth.unbind.gpg"),
      Command<AuthUnbindGameCenter>("auth.unbind.game_center"),
      Command<UserCreate>("user.create"),
      Command<UserInfoCommand>("user.info"),
      Command<InfoApi>("info.api"),
      Command<Ping>("ping"),
      Command<ShopBonuses>("shop.bonuses"),
      Command<ShopBonusesBuy>("shop.bonuses.buy"),
      Command<ShopCrystals>("shop.crystals"),
      Command<ShopGold>("shop.gold"),
      Command<CheatCrystalsSet>("cheat.crystals.set"),
      Command<CheatExpAdd>("cheat.exp.add"),
      Command<CheatExpSet>("cheat.exp.set"),
      Command<CheatMoneySet>("cheat.money.set"),
      Command<BattleCancel>("battle.cancel"),
  };
}

std::vector<Case> AllEvents() {
  return {
      Pushed(ClientEvents::account::account_info_change, "event.account_info.changed"),
      Pushed(ClientEvents::account::account_info, "event.account_info"),
      Pushed(ClientEvents::matchmaking::crud_battle_record, "crud_battle_record"),
      Pushed(ClientEvents::matchmaking::crud_battle, "crud_battle"),
      Pushed(ClientEvents::battle::status, "event.game.status"),
      Pushed(ClientEvents::battle::started, "event.game.started"),
      Pushed(ClientEvents::battle::rpReward, "event.game.rpReward"),
      Pushed(ClientEvents::battle::updatePlayerStatus, "event.game.updatePlayerStatus"),
      Pushed(ClientEvents::battle::useBonus, "event.game.bonus.used"),
      Pushed(ClientEvents::battle::playerShot, "event.game.playerShot"),
      Pushed(ClientEvents::battle::playerDisconnected, "event.game.playerDisconnected"),
      Pushed(ClientEvents::battle::playerConnected, "event.game.playerConnected"),
      Pushed(ClientEvents::battle::achievement, "event.game.achievement"),
      Pushed(ClientEvents::battle::endGame, "event.game.endGame"),
      Pushed(ClientEvents::battle::resurrection, "event.game.resurrection"),
      Pushed(ClientEvents::battle::bonusShot, "event.game.bonus.shot"),
      Pushed(ClientEvents::battle::bonusSpawn, "event.game.bonus.spawn"),
      Pushed(ClientEvents::battle::reload, "event.game.reload"),
      Pushed(ClientEvents::battle::quickMessage, "event.game.quickMessage"),
      Pushed(ClientEvents::battle::kill, "event.game.kill"),
      Pushed(ClientEvents::battle::success_authorized, "success_authorized"),
      Pushed(ClientEvents::battle::connection_error, "connection_error"),
      Pushed(ClientEvents::daily::daily_reward, "event.daily.login_reward"),
      Pushed(ClientEvents::daily::daily_tasks_personal, "event.daily.tasks.personal"),
      Pushed(ClientEvents::daily::daily_tasks_location, "event.daily.tasks.location"),
      Pushed(ClientEvents::reward::rewards, "event.rewards_list"),
      Pushed(ClientEvents::reward::rewards_update, "event.rewards_update"),
      Pushed(ClientEvents::chat::chat_message, "event.chat.message"),
      Pushed(ClientEvents::model::next_week_date, "next_week_date"),
      Pushed(ClientEvents::achievement::achievement_update, "event.achievement_update"),
      Pushed(ClientEvents::achievement::achievements, "event.achievements"),
      Pushed(ClientEvents::common::announcement_crud, "announcement_crud"),
      Pushed(ClientEvents::user::user_avatar_crud, "user_avatar_crud"),
      Pushed(ClientEvents::user::user_promotion_crud, "user_promotion_crud"),
      Pushed(ClientEvents::soloTournament::crud_solo_tournament, "crud_solo_tournament"),
      Pushed(ClientEvents::soloTournament::crud_solo_tournament_participant, "crud_solo_tournament_participant"),
      Pushed(ClientEvents::soloTournament::crud_solo_tournament_tour, "crud_solo_tournament_tour"),
      Pushed(ClientEvents::soloTournament::solo_tournament_result, "solo_tournament_result"),
      Pushed(ClientEvents::soloTournament::solo_tournament_previous_result, "solo_tournament_previous_result"),
      Pushed(ClientEvents::soloTournament::solo_tournament_info, "solo_tournament_info"),
      Pushed(ClientEvents::groupTournament::crud_group_tournament, "crud_group_tournament"),
      Pushed(ClientEvents::groupTournament::crud_group_tournament_participant, "crud_group_tournament_participant"),
      Pushed(ClientEvents::groupTournament::crud_group_tournament_tour, "crud_group_tournament_tour"),
      Pushed(ClientEvents::groupTournament::group_tournament_result, "group_tournament_result"),
      Pushed(ClientEvents::groupTournament::group_tournament_previous_result, "group_tournament_previous_result"),
      Pushed(ClientEvents::groupTournament::group_tournament_info, "group_tournament_info"),
      Pushed(ClientEvents::inventory::daily_reward, "event.daily.login_reward"),
      Pushed(ClientEvents::inventory::crud_user_armor, "crud_user_armor"),
      Pushed(ClientEvents::inventory::crud_user_armor_component, "crud_user_armor_component"),
      Pushed(ClientEvents::inventory::crud_user_armor_component_delivery, "crud_user_armor_component_delivery"),
      Pushed(ClientEvents::inventory::crud_user_armor_addon, "crud_user_armor_addon"),
      Pushed(ClientEvents::inventory::crud_user_armor_addon_installed, "crud_user_armor_addon_installed"),
      Pushed(ClientEvents::inventory::crud_user_armor_camo, "crud_user_armor_camo"),
      Pushed(ClientEvents::inventory::crud_user_armor_camo_installed, "crud_user_armor_camo_installed"),
      Pushed(ClientEvents::inventory::crud_user_armor_smart_setup, "crud_user_armor_smart_setup"),
      Pushed(ClientEvents::inventory::crud_user_armor_smart_level, "crud_user_armor_smart_level"),
      Pushed(ClientEvents::inventory::crud_user_rifle, "crud_user_rifle"),
      Pushed(ClientEvents::inventory::crud_user_rifle_component, "crud_user_rifle_component"),
      Pushed(ClientEvents::inventory::crud_user_rifle_component_delivery, "crud_user_rifle_component_delivery"),
      Pushed(ClientEvents::inventory::crud_user_rifle_addon, "crud_user_rifle_addon"),
      Pushed(ClientEvents::inventory::crud_user_rifle_addon_installed, "crud_user_rifle_addon_installed"),
      Pushed(ClientEvents::inventory::crud_user_rifle_camo, "crud_user_rifle_camo"),
      Pushed(ClientEvents::inventory::crud_user_rifle_camo_installed, "crud_user_rifle_camo_installed"),
      Pushed(ClientEvents::inventory::crud_user_rifle_smart_setup, "crud_user_rifle_smart_setup"),
      Pushed(ClientEvents::inventory::crud_user_rifle_smart_level, "crud_user_rifle_smart_level"),
      Pushed(ClientEvents::inventory::crud_user_insignia, "crud_user_insignia"),
      Pushed(ClientEvents::clan::crud, "clan_crud"),
      Pushed(ClientEvents::clan::clan_invite_crud, "clan_invite_crud"),
      Pushed(ClientEvents::clan::clan_invite_me_crud, "clan_invite_me_crud"),
      Pushed(ClientEvents::clan::clan_member_crud, "clan_member_crud"),
      Pushed<EventSessionDisconnect>("session_disconnect"),
      Pushed<EventTutorial>("event.tutorial"),
      Pushed<EventGameKill>("event.game.kill"),
      Pushed<EventGamePlayerShot>("event.game.playerShot"),
      Pushed<EventGroupInfo>("event.group.info"),
      Pushed<EventGroupInvitationPersonal>("event.group.invitation.personal"),
      Pushed<EventOnline>("event.online"),
      Pushed<EventChatGroupNewMessage>("event.chat.group.new_message"),
      Pushed<EventChatPrivateNewMessage>("event.chat.private.new_message"),
      Pushed<EventChatPublicNewMessages>("event.chat.public.new_messages"),
      Pushed<EventFriendsList>("event.friends.list"),
      Pushed<EventFriendsRequestsDeclined>("event.friends.requests.declined"),
      Pushed<EventFriendsRequestsIncoming>("event.friends.requests.incoming"),
      Pushed<EventFriendsRequestsOutgoing>("event.friends.requests.outgoing"),
      Pushed<EventUserInfoChanged>("user.info_changed"),
  };
}

using Catalogue = SocketTest;

TEST_F(Catalogue, EveryCommandReachesItsServerAndReadsItsWholeReply) {
  std::map<ServerType, TestWebSocketServer> servers;
  for (const ServerType type : {kSignIn, kLobby, kGame}) Connect(servers[type], type);

  std::set<std::string> names;
  for (const Case& command : AllCommands()) {
    SCOPED_TRACE(command.name);
    TestWebSocketServer& target = servers[command.server];
    const Json sample = SampleOf(*command.record);
    target.RespondWith(
        [data = sample.Dump()](const std::string& request) { return std::vector{Result(IdOf(request), data)}; });

    Json received;
    command.start(received);
    ASSERT_TRUE(Await([&] { return network.GetFreeRequestCount() == 100; }));
    EXPECT_EQ(received, sample);
    EXPECT_EQ(Json::Parse(target.Messages().back()).Get("name"), command.name);
    names.insert(command.name);
  }
  EXPECT_EQ(names.size(), 165u);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Catalogue, EveryEventReachesItsListenerWhole) {
  Connect();
  std::deque<Json> received;
  std::set<std::string> names;
  for (const Case& event : AllEvents()) {
    SCOPED_TRACE(event.name);
    const Json sample = SampleOf(*event.record);
    event.start(received.emplace_back());
    server.Send(EventFrame(event.name, sample.Dump()));
    ASSERT_TRUE(Await([&] { return !received.back().IsNull() || !log.Errors().empty(); }));
    ASSERT_EQ(received.back(), sample);
    names.insert(event.name);
  }
  EXPECT_EQ(names.size(), 82u);
}

}  // namespace

}  // namespace tarvil
