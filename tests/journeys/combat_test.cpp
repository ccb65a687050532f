/*
 * Fights battles against a test server and checks shots, boosters, pickups, the scanner, the
 * modules and the cost of drawing a frame. Each test signs up, fits modules if it needs them, and
 * only then enters a battle. From there it acts through on-screen controls or has the server bring
 * about a wound or a pickup, and reads the result from the shared battle stats and the scene's
 * components. The stats follow the server's answers, so most checks of health, kills and boosters
 * poll instead of reading once.
 */
#include <gmock/gmock.h>

#include "allocation_support/allocation_count.h"
#include "battle/aids/battle_smart_controller.h"
#include "battle/aids/warm_mode.h"
#include "battle/bonuses/bonus_body.h"
#include "battle/others/bullet.h"
#include "core/game_state/game_info.h"
#include "engine/base/core/log.h"
#include "engine/render/render_system.h"
#include "journeys/battle_journey.h"
#include "network/client/network_controller.h"
#include "network/protocol/cheat_api.h"
#include "network/protocol/inventory_api.h"
#include "network/stats/typed_client_stats.h"
#include "support/find_components.h"

namespace tarvil::battle {
namespace {

using Mode = BattleBonusUi::Mode;

class CombatJourney : public BattleJourney {
 protected:
  void EnterWarehouse() { EnterBattle("warehouse", BattleType::solo); }

  template <class Method, class Params>
  void Ask(const Method& method, Params params) {
    const auto reply = Network().SendAsync(method, std::move(params));
    player->WaitUntil([&] { return reply.IsDone(); }, "the reply");
    ASSERT_FALSE(reply.Result().HasError());
  }

  /// Buys every module for the starting kit, and sets them up.
  void FitModules(const UserArmorSmartSetup& armor, const UserRifleSmartSetup& rifle) {
    namespace api = ClientApi::inventoryApi;
    // Each purchase is a request of its own and is answered before the next goes out. The setups
    // come last, since they refer to what the purchases unlock.
    for (int level = 0; level < 3; ++level) Ask(api::inventory_armor_smart_buy, StringNameParam{.name = "scout"});
    for (int level = 0; level < 5; ++level) Ask(api::inventory_rifle_smart_buy, StringNameParam{.name = "svk"});
    Ask(api::inventory_armor_smart_setup, ArmorSmartSetupRequest{.itemName = "scout", .setup = armor});
    Ask(api::inventory_rifle_smart_setup, RifleSmartSetupRequest{.itemName = "svk", .setup = rifle});
  }

  void Wound() {
    // Read before the server is told to wound, so that even an immediate hit shows as a drop.
    const int32_t before = Health();
    Server().Control({{"wound", true}});
    player->WaitUntil([&] { return Health() < before; }, "the wound");
  }

  void ShootPickup(const char* bonus) {
    Server().Control({{"pickup", bonus}});
    // Expects no other pickup in the scene: with one already there the count would not settle at
    // 1, and the aim could go to the wrong body.
    player->WaitUntil([] { return CountOf<BonusBody>() == 1; }, "the pickup appearing");
    AimAt(The<BonusBody>()->sceneObject);
    Picture(fmt::format("pickup_{}", bonus));
    Fire();
    player->WaitUntil([] { return CountOf<BonusBody>() == 0; }, "the pickup going");
  }

  void WaitUntilAllGlow() {
    // With no enemies at all, 0 equals 0 and the wait ends at once, so it means something only
    // while enemies stand.
    player->WaitUntil([] { return Enemies().Where(Glows).Count() == Enemies().Count(); }, "every enemy glowing");
  }

  static bool Glows(const Figure& figure) {
    // A figure glows when its mesh is on the thermal layer, so the first renderer found speaks for
    // the whole figure.
    return figure->sceneObject->GetComponentInChildren<MeshRenderer>()->sceneObject->layer == Layer::Thermal;
  }
  static bool IsMarked(const Figure& figure) { return figure->imageFindEnemy->IsActiveInHierarchy(); }
  // This and the two below read the stats afresh at every call, which is what lets the waits poll
  // them.
  static int32_t Health() { return StatsOf(OwnUuid())->Get(TypedClientStats::currentHp); }
  static int32_t FullHealth() { return StatsOf(OwnUuid())->Get(TypedClientStats::maxHp); }
  static int32_t Kills() { return StatsOf(OwnUuid())->Get(TypedClientStats::totalKill); }
};

TEST_F(CombatJourney, ShotsLeaveTheirMarksAndTheHitFall) {
  SignUp();
  EnterWarehouse();
  const Figure enemy = Enemies().First();
  const Handle<Animator> motion = enemy->moveChar;
  player->Tap("Zoom");
  AimAt(BodyOf(enemy));
  player->WaitForText(StatsOf(enemy->playerId)->Get(TypedClientStats::nickname));

  player->Tap("Fire");
  // Checked without a wait, so the flinch and the mark must be there by the time the tap returns.
  EXPECT_TRUE(motion->IsInState("Hit"));
  EXPECT_EQ(CountOf<BulletProjector>(), 1);
  Picture("body_shot");

  // A tap while the rifle is not ready would fire nothing, and the wait for the fall would run
  // out.
  player->WaitUntil([] { return Model().canShoot.Get(); }, "the rifle being ready");
  AimAt(HeadOf(enemy));
  player->Tap("Fire");
  player->WaitUntil([&] { return motion->IsInState("Dead"); }, "the fall");
  player->Sleep(0.8);
  Picture("fallen");
  player->WaitUntil([&] { return !enemy->sceneObject->IsActiveSelf(); }, "the body going");
  // Bullets in flight count as well, since one could still leave a mark. Only from zero does the
  // count of 1 further down belong to the shot at the scenery.
  player->WaitUntil([] { return CountOf<BulletProjector>() + CountOf<Bullet>() == 0; }, "the marks going");

  AimAt(The<WorldObj>()->center);
  // Turns the aim aside from the centre, and the sleep lets the turn come to rest before the shot.
  player->Drag("Aim", {150, 0});
  player->Sleep(0.4);
  Fire();
  EXPECT_EQ(CountOf<BulletProjector>(), 1);
  player->Drag("Aim", {40, 40});
  player->Sleep(0.3);
  Picture("bullet_hole");

  player->Tap("Zoom");
  Wound();
  player->Wait("HitMarkers/HitMarker");
  player->Sleep(0.1);
  Picture("under_fire");
  player->WaitUntilGone("HitMarkers/HitMarker");
}

TEST_F(CombatJourney, SpendsEachBooster) {
  SignUp();
  EnterWarehouse();

  Wound();
  player->Tap("MedKit");
  player->WaitUntil([] { return Health() == FullHealth(); }, "the healing");
  // The stock starts at three, so one use leaves 2.
  player->WaitUntil([] { return The<BattleBonusUiMedKit>()->count.Get() == 2; }, "the medkit being counted");
  player->WaitUntil([] { return The<BattleBonusUiMedKit>()->mode.Get() == Mode::None; }, "the medkit's ring going out");

  player->Tap("OneShot");
  // In the test above a shot to the body only made the enemy flinch, so a kill here is the
  // booster's doing.
  ShootAt(BodyOf(Enemies().First()));
  player->WaitUntil([] { return Kills() == 1; }, "a kill by one shot to the body");
  player->WaitUntil([] { return The<BattleBonusUiOneShot>()->mode.Get() == Mode::None; }, "the booster ending");

  player->Tap("Boosters/Hint");
  player->Wait("HintTime");
  player->WaitForText("14");
  EXPECT_THAT(Enemies(), testing::Each(testing::Truly(IsMarked)));
  Picture("hint");
  // The countdown has shown 14, so moving the time on by 16 takes it past its end.
  Server().Skip(16);
  player->WaitUntilGone("HintTime");
  EXPECT_FALSE(Enemies().Any(IsMarked));
  // Other events may lie among these and the order is left open. Each must say that the user
  // switched the booster on.
  EXPECT_THAT(SentEvents(), testing::IsSupersetOf({R"(game_booster_switchmedkit {"mode":"single","who":"user"})",
                                                   R"(game_booster_switchoneshot {"mode":"single","who":"user"})",
                                                   R"(game_booster_switchhint {"mode":"single","who":"user"})"}));
}

TEST_F(CombatJourney, ScansOnTheBatteryAndCollectsPickups) {
  SignUp();
  EnterWarehouse();
  // A reference to the live value, not a copy, so each Get below reads the charge of that moment.
  const Observable<float>& battery = The<WarmModeController>()->batteryValue;
  const float full = battery.Get();
  // The starting armour's scanner takes a tenth of a second off the time it needs for a bot.
  for (const Figure& enemy : Enemies()) {
    // With the tenth taken off, 1.34 means 1.44 seconds without the scanner.
    EXPECT_FLOAT_EQ(The<WarmMode>()->GetRevealDelay(enemy->playerId), 1.34f) << enemy->playerId;
  }

  player->Tap("Scan");
  WaitUntilAllGlow();
  // The second tap switches the scan off. The charge then holds still, which the exact comparison
  // after the pickup relies on.
  player->Tap("Scan");
  EXPECT_FALSE(Enemies().Any(Glows));
  const float left = battery.Get();
  EXPECT_LT(left, full - 1);

  ShootPickup("visor");
  // The visor gives back 10 units of charge on top of what the scan left.
  EXPECT_FLOAT_EQ(battery.Get(), left + 10);
  ShootPickup("oneShot");
  EXPECT_EQ(The<BattleBonusUiOneShot>()->mode.Get(), Mode::Single);
  // The booster from the pickup is active at once, and the stock of three is untouched.
  EXPECT_EQ(The<BattleBonusUiOneShot>()->count.Get(), 3);
}

TEST_F(CombatJourney, ArmourModulesZoomScanAndBoostByThemselves) {
  SignUp();
  FitModules({.zoom = 5, .autoWarmMode = true, .autoUseOneShot = true, .autoUseMedkit = true, .autoUseHint = true},
             {.uiButtonWarmMode = true, .uiButtonHint = true, .uiButtonOneShot = true, .uiHealth = true});
  EnterWarehouse();

  // Nothing has been tapped yet: the scan and the marks have to come from the modules alone.
  WaitUntilAllGlow();
  EXPECT_THAT(Enemies(), testing::Each(testing::Truly(IsMarked)));
  player->WaitUntil([] { return StatsOf(OwnUuid())->Get(TypedClientStats::oneShot); }, "the one-shot being loaded");
  Picture("armour_modules");

  // Its button is hidden, and it works all the same.
  EXPECT_FALSE(player->Sees("MedKit"));
  const auto spent = [&] { return The<BattleBonusUiMedKit>()->count.Get() < 3; };
  Wound();
  // One wound leaves at least half the health, so the medkit has to stay unspent.
  EXPECT_FALSE(spent());
  // Sent directly and not through Wound, which waits to see the health drop. The medkit may
  // restore it between two polls, and that wait would then miss it.
  Server().Control({{"wound", true}});
  player->WaitUntil([&] { return spent() && Health() == FullHealth(); }, "the healing below half health");

  player->Tap("Zoom");
  // The zoom fitted above, taken over as the scope's target.
  EXPECT_EQ(Model().scope.targetZoom.Get(), 5);
  // A module's use is reported as auto and smart, where a tap reports single and user.
  EXPECT_THAT(SentEvents(), testing::Contains(R"(game_booster_switchoneshot {"mode":"auto","who":"smart"})"));
}

TEST_F(CombatJourney, RifleModulesPointAimAndFire) {
  SignUp();
  FitModules({}, {.autoShoot = true, .showZones = true, .targetPointer = true, .autoAiming = true});
  EnterWarehouse();

  // The setup asks for none of the interface elements, so these controls have to be hidden.
  for (const char* hidden : {"Fire", "Exit", "Health", "Scan", "MedKit", "OneShot", "Boosters/Hint"}) {
    EXPECT_FALSE(player->Sees(hidden)) << hidden;
  }
  EXPECT_TRUE(player->Sees("Sectors/SectorLine"));
  EXPECT_EQ(CountOf<TargetDirectionUI>(), Enemies().Count());
  player->Wait("Plate");
  Picture("rifle_modules");
  // Automatic fire has to wait for the scope: no shot may go out before Zoom is tapped.
  EXPECT_THAT(Server().Requests("game.playerShot"), testing::IsEmpty());

  player->Tap("Zoom");
  // At least two and not exactly two, because the rifle goes on firing between the polls.
  player->WaitUntil([] { return Kills() >= 2; }, "two kills without a finger on the screen");
}

TEST_F(CombatJourney, ASteadyFrameAllocatesNothing) {
  SignUp();
  // Fits what keeps the interface busy in every frame but leaves out automatic fire, so no shot
  // falls into the measured frames.
  FitModules(
      {},
      {.uiButtonWarmMode = true, .uiButtonHint = true, .showZones = true, .targetPointer = true, .autoAiming = true});
  EnterWarehouse();
  Server().Control({{"pickup", "crystals"}});
  for (const char* control : {"Scan", "Boosters/Hint", "Zoom"}) player->Tap(control);
  WaitUntilAllGlow();
  player->Wait("Plate");

  // A ping, or a clock's next second, may fall into any one frame.
  constexpr int kFrames = 60;
  int allocatingFrames = 0;
  // Has the steps below draw as well, so allocations made in rendering are counted too.
  RenderSystem::Get().drawsFrames = true;
  for (int frame = 0; frame < kFrames; ++frame) {
    const AllocationCount allocations;
    // Sixty steps of 0.002 seconds cover 0.12 seconds, so a clock's second can change once at most
    // in the whole run.
    World::Current().Step(0.002f);
    // Adds one for a frame that allocates, however many allocations it makes.
    allocatingFrames += allocations.Count() > 0;
  }
  // A tenth of 60 lets 6 frames allocate; anything that allocates in every frame gives 60 and
  // fails.
  EXPECT_LE(allocatingFrames, kFrames / 10);
}

class LocationJourney : public CombatJourney, public testing::WithParamInterface<const char*> {
 protected:
  static void Look(std::string_view view) {
    constexpr int kMostDrawCalls = 120;
    // Draws the view as it stands, so the numbers read next belong to it and not to an earlier
    // frame.
    RenderSystem::Get().Capture();
    const FrameStats drawn = RenderSystem::Get().Stats();
    Log::Info("{} {}: {} draw calls, {} triangles", GetParam(), view, drawn.drawCalls, drawn.triangles);
    // The limit is exclusive: 119 calls pass and 120 fail.
    EXPECT_LT(drawn.drawCalls, kMostDrawCalls) << view;
    Picture(fmt::format("{}_{}", GetParam(), view));
  }
};

TEST_P(LocationJourney, StaysWithinItsDrawCallsInEveryView) {
  SignUp();
  constexpr int64_t kEnoughForEveryLocation = 20'000;
  // Has to come before entering, so that a location is not refused for lack of points.
  Ask(ClientApi::cheat::reppointsSet, LongValueParam{.value = kEnoughForEveryLocation});
  EnterBattle(GetParam(), BattleType::solo);
  for (const char* bonus : {"medKit", "crystals", "hint"}) Server().Control({{"pickup", bonus}});
  // The three pickups are part of what is measured, so all of them must be there before the first
  // view is drawn.
  player->WaitUntil([] { return CountOf<BonusBody>() == 3; }, "the pickups appearing");
  Look("hip");

  player->Tap("Scan");
  WaitUntilAllGlow();
  Look("thermal");
  // Switches the scan off again, so the scope's view is not measured with the scanner's drawing in
  // it.
  player->Tap("Scan");

  player->Tap("Zoom");
  AimAt(HeadOf(Enemies().First()));
  Look("scope");
}

// Makes one test for each location and ends its name with the location's, so a failure tells which
// one it was. GoogleTest takes only letters, digits and underscores there, which limits what a
// location may be called.
INSTANTIATE_TEST_SUITE_P(Each, LocationJourney, testing::ValuesIn(kLocations),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvil::battle
