#pragma once

#include "battle/others/another_player_manager.h"
#include "battle/player/player.h"
#include "journeys/journey.h"

namespace tarvil {

/// A journey that plays a battle through the controls on the screen. The bots hold their fire, so nothing happens
/// that the test does not bring about.
///
///     SignUp();
///     EnterBattle("warehouse", BattleType::solo);
///     ShootAt(HeadOf(Enemies().First()));
class BattleJourney : public Journey {
 protected:
  using Figure = Handle<battle::AnotherPlayerChar>;

  /// From the menu until the countdown is over. It downloads the location if need be.
  void EnterBattle(const String& location, BattleType type);
  void WaitForBattle();

  /// Drags until the crosshair is on that object.
  void AimAt(const Handle<SceneObject>& target);
  /// Aims at a collider's middle, and fires.
  void ShootAt(const Handle<SceneObject>& target);
  /// Taps the button once the rifle is ready, and waits until the recoil is over.
  void Fire();
  /// Until the dead screen shows.
  void GetKilled();

  static battle::Player& Sniper();
  static battle::GamePlayerModel& Model() { return *Sniper().PlayerModel; }
  static List<Figure> Enemies();
  static Handle<SceneObject> HeadOf(const Figure& figure) { return figure->hitBoxHead; }
  static Handle<SceneObject> BodyOf(const Figure& figure) { return figure->sceneObject->FindInTree("BodyHitBox"); }
  /// Whether a shot at the middle of that object's collider would hit it.
  static bool IsInSight(const Handle<SceneObject>& part);
  static Ref<StatsCollection> StatsOf(const String& playerId);

  /// Writes NAME.png into the folder that TARVIL_SHOTS names, if it is set.
  static void Picture(std::string_view name);

 private:
  void WaitForRifle();
};

}  // namespace tarvil
