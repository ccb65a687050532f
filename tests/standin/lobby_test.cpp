#include "engine/platform/device.h"
#include "standin/standin_test.h"

namespace tarvil::standin {
namespace {

using Lobby = StandinTest;

TEST_F(Lobby, ANewDeviceBecomesAPlayerWhoIsKnownAfterARestart) {
  const Json first = LogIn("phone");
  EXPECT_FALSE(first.Has("userInfo"));
  const std::string url = first["authInfo"]["authURL"].AsText();
  EXPECT_THAT(url, testing::StartsWith("ws://game.test:81/client?token="));

  // The token in the URL opens a connection before any account exists: nothing is pushed yet, and
  // the inventory is refused with 103 until user.create succeeds.
  TestClient lobby(*server, url);
  EXPECT_TRUE(lobby.inbox->frames.empty());
  EXPECT_EQ(lobby.ErrorOf("inventory.get"), 103);
  // The world already has a resident NightOwl, so a name that differs only in case counts as
  // taken.
  EXPECT_EQ(lobby.ErrorOf("user.create", {{"nickname", "nightowl"}}), 104);
  EXPECT_EQ(lobby.ErrorOf("user.create", {{"nickname", "Seventeen letters"}}), 105);
  // Two letters, but four bytes in UTF-8, so a check that counted bytes would measure 4. Анна,
  // four letters in eight bytes, is accepted below.
  EXPECT_EQ(lobby.ErrorOf("user.create", {{"nickname", "Ян"}}), 106);
  lobby.Do("user.create", {{"nickname", "Анна"}, {"avatar", "female1"}, {"flag", "ru"}});
  EXPECT_LT(lobby.IndexOf("event.tutorial"), lobby.IndexOf("event.account_info"));
  const Json rifles = lobby.Last("event.account_info")["inventory"]["rifleSet"];
  EXPECT_EQ(rifles["activeRifleName"], Json("svk"));
  EXPECT_EQ(First(rifles["rifleList"])["installedCamo"]["camo"]["name"], Json("original"));
  // A null field means "leave as it is": the push lists regionId alone, and the nickname is still
  // Анна after the restart.
  lobby.Do("user.update", {{"nickname", nullptr}, {"regionId", 2}, {"clientSettings", "{\"a\":1}"}});
  EXPECT_EQ(lobby.Last("event.account_info.changed"), Json::Parse(R"({"stats":[{"stat":"regionId","value":2}]})"));
  lobby.Do("user.tutorial.set", {{"value", "a,b"}});

  Restart();
  EXPECT_TRUE(LogIn("phone").Has("userInfo"));
  // The URL from before the restart is used again, so the token has to be stored along with the
  // account.
  const TestClient again(*server, url);
  EXPECT_EQ(again.Stat("nickname"), Json("Анна"));
  EXPECT_EQ(again.Last("event.account_info")["settings"]["clientSettings"], Json("{\"a\":1}"));
  EXPECT_EQ(again.Last("event.tutorial")["value"], Json("a,b"));
}

TEST_F(Lobby, ASecondConnectionDismissesTheFirst) {
  TestClient first = Enter("Ann");
  TestClient second = Enter("Ann");
  EXPECT_EQ(first.Last("session_disconnect")["cause"], Json("connect_from_antoher_device"));
  EXPECT_FALSE(first.inbox->closed);
  // The first client is told at once why it is dismissed, but its connection stays open for a
  // moment so that the message can arrive; a second later it is closed.
  Pass(1);
  EXPECT_TRUE(first.inbox->closed);
  // The old connection's late goodbye must not end the session that replaced it: the second client
  // still gets its money update.
  first.Disconnect();
  second.Do("cheat.money.set", {{"value", 7}});
  EXPECT_EQ(second.Stat("money"), Json(7));
}

TEST_F(Lobby, RefusesBadInput) {
  for (const char* target : {"/client?token=guess", "/client?token="})
    EXPECT_EQ(server->Refuses({.target = target}), 401);
  EXPECT_EQ(server->Fetch({.target = "/control", .body = R"({"skip":1})"}).status, 404);

  TestClient ann = Enter("Ann");
  EXPECT_EQ(ann.ErrorOf("no.such.command"), 101);
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.buy", {{"name", 5}}), 100);
  for (const char* frame : {"", "{", "[1]", R"({"type":"method","id":"x","name":"ping"})"}) {
    // Emptied first, so that frame 0 is the answer to this input and not an earlier push. The text
    // goes straight to Receive because Do and ErrorOf take a name and parameters, and could not
    // send a broken frame.
    ann.inbox->frames.clear();
    server->Receive(*ann.inbox, frame);
    EXPECT_EQ(ann.inbox->frames.at(0)["error"]["code"], Json(100)) << frame;
  }

  ReplaceFile(folder / "content/a.txt", "a");
  // Shows that the folder is served at all; without this, the 404s below would prove nothing about
  // the paths.
  EXPECT_EQ(server->Fetch({.target = "/assets/a.txt"}).body, "a");
  // Parent folders are tried plainly, percent-encoded (%2e%2e%2F is ../) and behind a subfolder;
  // then come an absolute path, an existing name with an encoded zero byte, and the bare folder.
  for (const char* target : {"/assets/../data/state.json", "/assets/%2e%2e%2Fdata/state.json", "/assets//etc/passwd",
                             "/assets/release/../../data/state.json", "/assets/a.txt%00", "/assets/"}) {
    EXPECT_EQ(server->Fetch({.target = target}).status, 404) << target;
  }
}

TEST_F(Lobby, NoListIsEmptyForANewPlayer) {
  TestClient ann = Enter("Ann");
  // One record serves all the commands below, so each has to ignore the keys it does not use.
  const Json parameters = {{"userUUID", UuidOf(ann, "NightOwl")}, {"peer", {{"type", "public"}}}, {"count", 3}};
  for (const char* command : {"model.rifles",
                              "model.armor",
                              "model.rifles.camo",
                              "model.armor.addons",
                              "model.locations",
                              "model.regions",
                              "model.rep_ratings",
                              "model.dailyreward",
                              "model.avatars",
                              "shop.gold",
                              "shop.crystals",
                              "shop.bonuses",
                              "rating.solo.week_prev",
                              "rating.solo.kills.total",
                              "rating.solo.expert.week_current",
                              "rating.friends.total",
                              "rating.solo_tournament.week_prev",
                              "rating.group_tournament.week_prev",
                              "rating.clan.week_prev",
                              "rating.group.total",
                              "clan.find",
                              "group.find",
                              "user.search",
                              "user.insignias",
                              "user.stats.battles_not_me",
                              "user.stats.group_history",
                              "chat.get_history"}) {
    EXPECT_FALSE(ann.Do(command, parameters)["list"].Items().empty()) << command;
  }
  for (const char* event : {"event.achievements", "announcement_crud", "user_promotion_crud", "clan_invite_me_crud",
                            "crud_solo_tournament", "crud_group_tournament"}) {
    EXPECT_FALSE(ann.Last(event)["list"].Items().empty()) << event;
  }
  // His friends are those whom he adds, and he has added nobody yet.
  EXPECT_TRUE(ann.Last("event.friends.list")["list"].Items().empty());
  const Json rows = ann.Do("rating.solo.total", {{"count", 2}, {"withMe", true}})["list"];
  // Two leaders as asked, plus her own row at the end because of withMe: 2 + 1 = 3. Position 33 is
  // her place in the whole rating, not in this list.
  ASSERT_EQ(rows.Items().size(), 3u);
  EXPECT_EQ(rows.Items().back()["user"]["nickname"], Json("Ann"));
  EXPECT_EQ(rows.Items().back()["position"], Json(33));
}

TEST_F(Lobby, APhoneFindsTheChatRegionOfItsLanguage) {
  TestClient ann = Enter("Ann");
  const Json reply = ann.Do("model.regions");
  std::vector<std::string> regions;
  for (const Json& region : reply["list"].Items()) regions.push_back(region["name"].AsText());
  // The language comes from the client's own Device code and is compared with the region names as
  // exact text, so a change of spelling on either side fails here.
  for (const char* locale : {"en_GB", "ru_RU", "de_DE", "es_ES"}) {
    EXPECT_THAT(regions, testing::Contains(Device::LanguageOf(locale))) << locale;
  }
}

TEST_F(Lobby, BuyingChecksPriceRankAndInsignia) {
  TestClient ann = Enter("Ann");
  ann.Do("cheat.money.set", {{"value", 2600}});
  // The rank is checked before the price: 2,600 would not pay for this rifle either, yet the
  // answer is 112 and not the 110 that the ranger armour gets below.
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.buy", {{"name", "tundra"}}), 112);
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.camo.buy", {{"name", "Lava"}}), 113);
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.set_active", {{"name", "kestrel"}}), 102);
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.camo.install", {{"itemName", "svk"}, {"camoName", "forest"}}), 103);
  ann.Do("inventory.rifle.buy", {{"name", "kestrel"}});
  EXPECT_EQ(ann.Last("crud_user_rifle")["create"]["rifle"]["name"], Json("kestrel"));
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.buy", {{"name", "kestrel"}}), 103);
  EXPECT_EQ(ann.ErrorOf("inventory.armor.buy", {{"name", "ranger"}}), 110);
  // Only the kestrel was paid for, 2,600 - 2,500 = 100; none of the refusals took any gold.
  EXPECT_EQ(ann.Stat("money"), Json(100));

  // An account push in answer to a smart list would make the client ask again, without end.
  ann.Do("inventory.armor.smart.buy", {{"name", "scout"}});
  ann.inbox->frames.clear();
  const Json smart = ann.Do("inventory.armor.smart.list");
  EXPECT_EQ(ann.inbox->frames.size(), 1u);
  EXPECT_EQ(First(smart["levelList"])["itemArmor"], First(smart["setupList"])["itemArmor"]);
}

TEST_F(Lobby, UpgradesArriveInTimeOrForCrystalsAndAddUp) {
  const Json barrel = {{"itemName", "svk"}, {"componentName", "barrel"}};
  // The order is placed by a temporary client that is gone before the restart, so the delivery has
  // to survive on the server's side.
  Enter("Ann").Do("inventory.rifle.component.buy", barrel);
  Restart();
  TestClient ann = Enter("Ann");
  EXPECT_EQ(ann.ErrorOf("inventory.rifle.component.install", barrel), 103);
  Pass(20);
  EXPECT_EQ(ann.Last("crud_user_rifle_component_delivery")["update"]["done"], Json(true));
  ann.Do("inventory.rifle.component.install", barrel);

  ann.Do("inventory.rifle.component.buy", barrel);
  ann.Do("inventory.rifle.component.buyout", barrel);
  EXPECT_EQ(ann.Stat("crystals"), Json(298));
  ann.Do("inventory.rifle.component.install", barrel);
  const Json rifles = ann.Do("inventory.get")["rifleSet"];
  // The second level, bought out with crystals instead of waited for, replaces the first in the
  // same entry: one upgrade at level 2 with a single damage figure.
  EXPECT_EQ(First(First(rifles["rifleList"])["components"])["upgrade"],
            Json::Parse(R"({"level":2,"value":{"damage":8}})"));
  EXPECT_TRUE(rifles["deliveryList"].Items().empty());
}

TEST_F(Lobby, DailyRewardsAreClaimedOnceAndMoveOnAtMidnight) {
  TestClient ann = Enter("Ann");
  EXPECT_EQ(ann.ErrorOf("user.dailyreward.claim_match3"), 103);
  EXPECT_EQ(ann.Do("user.dailyreward.claim_entry")["amount"], Json(200));
  EXPECT_EQ(ann.ErrorOf("user.dailyreward.claim_entry"), 103);
  // Half a day is enough to cross midnight once from the hour at which the test's clock starts,
  // which makes this day 2.
  Pass(kSecondsPerDay / 2);
  EXPECT_EQ(ann.Last("event.daily.login_reward")["day"], Json(2));
  EXPECT_EQ(ann.Do("user.dailyreward.claim_entry")["amount"], Json(300));
  // The two claims add 200 + 300 to the 8,000 she entered with.
  EXPECT_EQ(ann.Stat("money"), Json(8500));
  EXPECT_EQ(ann.Do("user.stats.personal_not_me", {{"userUUID", ann.Uuid()}})["tasksPersonal"], Json(2));
}

TEST_F(Lobby, LocationTasksAreGivenWhereThePlayerMayFight) {
  TestClient ann = Enter("Ann");
  const auto taskedLocations = [&] {
    std::vector<std::string> names;
    const Json tasks = ann.Last("event.daily.tasks.location")["tasks"];
    for (const Json& task : tasks.Items()) {
      names.push_back(task["location"].AsText());
    }
    return names;
  };
  EXPECT_EQ(taskedLocations(), (std::vector<std::string>{"warehouse"}));
  ann.Do("cheat.reppoints.set", {{"value", 1000000}});
  // The list is read from the latest push, and new tasks are dealt with the new day, so the higher
  // rank shows only after a midnight.
  Pass(kSecondsPerDay);
  EXPECT_EQ(taskedLocations(), (std::vector<std::string>{"warehouse", "canyon", "summit"}));
}

TEST_F(Lobby, ShopLimitsVideosDeliversGiftsAndCompletesPromotions) {
  TestClient ann = Enter("Ann");
  for (int view = 0; view < 5; ++view) ann.Do("shop.gold.buy", {{"id", 100}, {"amount", 50}});
  EXPECT_EQ(ann.ErrorOf("shop.gold.buy", {{"id", 100}}), 103);
  // Five videos bring 1,000 on top of 8,000, which is 200 each: the shop's own figure counts, not
  // the 50 that the client sent.
  EXPECT_EQ(ann.Stat("money"), Json(9000));
  EXPECT_EQ(ann.ErrorOf("shop.gold.buy", {{"id", 101}, {"amount", -1}}), 100);

  EXPECT_EQ(ann.ErrorOf("user.update", {{"avatar", "portrait1"}}), 103);
  ann.Do("shop.buy", {{"id", 401}, {"amount", 0}});
  ann.Do("user.update", {{"avatar", "portrait1"}});

  ann.Do("shop.gold.buy", {{"id", 102}, {"amount", 3}});
  EXPECT_EQ(ann.Last("user_promotion_crud"), Json::Parse(R"({"update":{"promotionId":1,"value":3,"done":true}})"));
  // The prize waits as a reward until it is accepted. Accepting uses it up, so the same id is
  // unknown (102) the second time.
  const Json prize = {{"id", First(ann.Last("event.rewards_update")["add"])["id"]}};
  ann.Do("reward.accept", prize);
  EXPECT_EQ(ann.Last("crud_user_armor")["create"]["armor"]["name"], Json("warden"));
  EXPECT_EQ(ann.ErrorOf("reward.accept", prize), 102);

  TestClient bob = Enter("Bob");
  const Json gift = {{"id", 301}, {"amount", 1}, {"giftTo", {{"userUuid", bob.Uuid()}}}};
  // Gifts go only to friends. The same order passes once the request has been sent and accepted,
  // and it reaches Bob as a reward that names its sender.
  EXPECT_EQ(ann.ErrorOf("shop.bonuses.buy", gift), 103);
  ann.Do("friends.request.send", {{"value", bob.Uuid()}});
  bob.Do("friends.request.accept", {{"value", ann.Uuid()}});
  ann.Do("shop.bonuses.buy", gift);
  EXPECT_EQ(First(bob.Last("event.rewards_update")["add"])["meta"]["user"]["nickname"], Json("Ann"));
}

}  // namespace
}  // namespace tarvil::standin
