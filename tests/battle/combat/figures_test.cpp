/*
 * Checks how the other players' figures appear, fall, return and get reused as statuses and events
 * arrive, and what their shots draw and sound like. Handles taken before an event are compared
 * with FigureOf afterwards, which tells a figure that stayed from one that was replaced or taken
 * up again. The field has one friend slot and three enemy points, and several expectations rest on
 * those numbers.
 */
#include "battle/combat/combat_scene_test.h"
#include "battle/others/bullet.h"
#include "battle/presentation/view_effects.h"
#include "core/settings/saved_settings.h"
#include "engine/render/effects/projector.h"

namespace tarvil::battle {
namespace {

using Figures = CombatSceneTest;

TEST_F(Figures, FriendsTakeTheFreeSlotsAndOnlyInBattlesWithTeams) {
  // The mate gets the only friend slot, whatever point his entry names, so the spare friend stays
  // without a figure. The point "z" doesn't exist, which is logged and leaves the others in place.
  Begin({Me(), Fighter("foe", "a"), Fighter("mate", "b", 0), Fighter("spare", "c", 0), Fighter("lost", "z")});
  EXPECT_TRUE(FigureOf("foe")->isEnemy);
  EXPECT_FALSE(FigureOf("mate")->isEnemy);
  EXPECT_EQ(FigureOf("mate")->sceneObject->GetParent()->name, "Beside");
  EXPECT_FALSE(FigureOf("spare"));
  EXPECT_TRUE(log.Contains("Spawn point with id 'z' not found"));

  // The mate's death frees the slot at once, and the spare takes it although the event names "c".
  SetStat("isDied", true, "mate");
  Game("resurrection", R"({"playerId": "spare", "spawnPoint": "c"})");
  EXPECT_EQ(FigureOf("spare")->sceneObject->GetParent()->name, "Beside");

  // In a solo battle the same team number makes nobody a friend.
  SendPlayers({Me(), Fighter("mate", "b", 0)}, "solo");
  EXPECT_TRUE(FigureOf("mate")->isEnemy);
}

TEST_F(Figures, OneWhoIsAnnouncedAgainTakesNoSecondFriendSlot) {
  Begin({Me(), Fighter("foe", "a")});
  const Figure foe = FigureOf("foe");
  // Now on the own team, but still standing where he stood.
  Game("playerConnected", R"({"id": "foe", "spawnPoint": "a", "team": 0})");
  EXPECT_TRUE(log.Contains("playerId foe already registered"));
  EXPECT_EQ(FigureOf("foe"), foe);

  // Had the repeated announcement of foe taken the friend slot for his new team, none would be
  // left for the mate.
  Game("playerConnected", R"({"id": "mate", "spawnPoint": "b", "team": 0})");
  ASSERT_TRUE(FigureOf("mate"));
  EXPECT_EQ(FigureOf("mate")->sceneObject->GetParent()->name, "Beside");
}

TEST_F(Figures, FollowTheStatus) {
  Begin({Me(), Fighter("stays", "a"), Fighter("moves", "b")});
  const Figure stays = FigureOf("stays");
  const Figure moved = FigureOf("moves");
  // One status shows three outcomes: the same point keeps the figure, a new point lets the old
  // figure fall and puts another at "c", and a dead player gets none.
  SendPlayers({Me(), Fighter("stays", "a"), Fighter("moves", "c"),
               Fighter("dead", "b", 1, R"({"statsGame": [{"stat": "isDied", "value": true}]})")});
  EXPECT_EQ(FigureOf("stays"), stays);
  EXPECT_TRUE(moved->isDead.Get());
  EXPECT_EQ(FigureOf("moves")->spawnPoint, "c");
  EXPECT_FALSE(FigureOf("dead"));

  // A known player is not moved by being announced again, even with another point.
  Game("playerConnected", R"({"id": "stays", "spawnPoint": "b"})");
  EXPECT_TRUE(log.Contains("playerId stays already registered"));
  EXPECT_EQ(FigureOf("stays"), stays);

  // After this time the fallen figure is hidden and may serve again. It goes to the next who
  // appears, here a different player, and must be back in its idle state.
  StepFor(1.5f);
  EXPECT_FALSE(moved->sceneObject->IsActiveSelf());
  Game("resurrection", R"({"playerId": "dead", "spawnPoint": "b"})");
  EXPECT_EQ(FigureOf("dead"), moved);
  EXPECT_TRUE(moved->moveChar->IsInState("Idle"));
}

TEST_F(Figures, OneRemovedWhileDyingComesBackAlive) {
  Begin({Me(), Fighter("foe", "a")});
  const Figure figure = FigureOf("foe");
  // Sets the flag directly and removes the player with no frame between, so the figure is put away
  // in the middle of its death.
  figure->isDead.Set(true);
  The<AnotherPlayerManager>()->RemovePlayer("foe");
  Game("resurrection", R"({"playerId": "foe", "spawnPoint": "b"})");
  ASSERT_EQ(FigureOf("foe"), figure);
  // Reaching the "Hit" state proves that the reused figure is alive again, since being the same
  // handle alone would not show it.
  figure->Hit();
  Step();
  EXPECT_TRUE(figure->moveChar->IsInState("Hit"));
}

TEST_F(Figures, ShotsAreDrawnAsFarAsTheFiguresAllow) {
  Begin({Me(), Fighter("foe", "a"), Fighter("other", "b"), Fighter("mate", "c", 0)});
  // The number of tracers depends on who has a figure. A shot between two enemies draws two, one
  // with a single known end draws one, and the player's own shot draws none here, nor does one
  // between two strangers.
  const struct {
    const char* attacker;
    const char* victim;
    int tracers;
  } cases[] = {{"foe", "me", 1},      {"foe", "mate", 1}, {"foe", "other", 2},     {"foe", "", 1},
               {"unknown", "foe", 1}, {"me", "foe", 0},   {"unknown", "nobody", 0}};
  for (const auto& [attacker, victim, tracers] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", attacker, victim));
    Push("event.game.playerShot", Json{{"attackPlayerId", attacker}, {"damagePlayerId", victim}}, kGame);
    EXPECT_EQ(CountOf<Bullet>(), tracers);
    if (const Figure struck = FigureOf(victim)) EXPECT_TRUE(struck->moveChar->IsInState("Hit"));
    // Lets the bullets of this case expire, so that they don't add to the next count.
    StepFor(3.1f);
    EXPECT_EQ(CountOf<Bullet>(), 0);
  }
  // The cases drew six tracers in all, but two bullets were enough, as many as were needed at one
  // time.
  EXPECT_EQ(world.FindComponents<Bullet>(Search::IncludeInactive).Count(), 2);
}

TEST_F(Figures, EverySoundOfTheBattlePlaysAtTheSavedSoundVolume) {
  // The settings outlive the test, so the old volume is kept here and put back at the end.
  const float saved = std::exchange(SavedSettings::Instance()->soundVolume, 0.4f);
  Begin({Me(), Fighter("foe", "a")});
  using Played = std::vector<std::pair<std::string, float>>;
  Played played;
  // Subscribed after Begin, so sounds from loading the scene are not in the list.
  Audio::Get().played.Subscribe(
      [&](const Ref<AudioClip>& clip, float volume) { played.emplace_back(clip->name.str(), volume); });

  Push("event.game.playerShot", Json{{"attackPlayerId", "foe"}, {"damagePlayerId", "me"}}, kGame);
  // Another player's shot is heard from afar.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], (std::pair<std::string, float>{"hit", 0.4f}));
  EXPECT_EQ(played[1].first, "shot");
  // 0.16 is 0.4 of the saved volume of 0.4.
  EXPECT_FLOAT_EQ(played[1].second, 0.16f);
  played.clear();

  // The rifle's shot is a little quieter at random, and its reload at half.
  sniper->fireSystem->BangTurne();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].first, "shot");
  EXPECT_THAT(played[0].second, testing::AllOf(testing::Ge(0.2f), testing::Le(0.4f)));
  played.clear();
  StepFor(1.1f);
  sniper->fireSystem->Reload();
  // The exchange empties the list as it is compared, so the next check sees only its own sounds.
  EXPECT_EQ(std::exchange(played, {}), (Played{{"reload", 0.2f}}));

  // Five seconds are left, few enough for the clock to click.
  Push("event.game.status", Json{{"battleType", "team"}, {"finishedVia", 5}, {"players", Json::Array{Me()}}}, kGame);
  Step();
  EXPECT_EQ(std::exchange(played, {}), (Played{{"click", 0.4f}}));
  SetStat("isDied", true);
  EXPECT_EQ(std::exchange(played, {}), (Played{{"death", 0.4f}}));
  SavedSettings::Instance()->soundVolume = saved;
}

TEST_F(Figures, ABulletHolePrintsOnlyOnTheSurfaceThatItFaces) {
  // A box one unit deep with its centre at 0.6 begins at 0.1, which is where the mark's near plane
  // must come to lie. Astray stands 5 to the side with nothing before it.
  LoadSceneSource(R"(
- {name: Wall, position: [0, 0, 0.6], components: [BoxCollider]}
- {name: Facing, use: battle/shots/wall_hole}
- {name: Astray, use: battle/shots/wall_hole, position: [5, 0, 0]}
)");
  Step();
  const auto markOf = [](const char* name) { return ObjectNamed(name)->GetComponentInChildren<Projector>(); };
  EXPECT_NEAR(markOf("Facing")->nearClipPlane, 0.1f, 0.01f);
  EXPECT_NEAR(markOf("Facing")->farClipPlane, 0.8f, 0.01f);
  // Without a surface the far plane stays at 1.
  EXPECT_EQ(markOf("Astray")->farClipPlane, 1);
  // By now the marks and their particles must have removed themselves.
  StepFor(3.1f);
  EXPECT_EQ(CountOf<Projector>() + CountOf<ParticleDel>(), 0);
}

}  // namespace
}  // namespace tarvil::battle
