/*
 * Connects the server's battle events to the local player's model, view, rifle and screen effects.
 * A battle status fills PlayerModel and starts loading the rifle if it has changed; a player
 * status drives death and resurrection; a shot at the player shows the red flash's object,
 * hitmark, and names the attacker. Loading is asynchronous: each new load cancels the one before,
 * and rifleLoading holds back the scene's readiness until the latest has ended. Setup() has to run
 * before TakePosition(), which uses the anchor and yaw it finds.
 */
#include "battle/player/player.h"

#include "battle/matchmaking/model/current_game_status.h"
#include "battle/others/another_player_manager.h"
#include "battle/others/player_death_animation_controller.h"
#include "battle/results/battle_result_ui.h"
#include "content/bundles/load_asset_bundle_utils.h"
#include "content/models/asset_bundle_cam_with_arms.h"
#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "engine/async/waits.h"
#include "engine/scene/world.h"
#include "network/client/network_controller.h"
#include "network/diagnostics/client_metrics.h"
#include "network/protocol/account_api.h"
#include "network/protocol/battle_api.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_REFLECT(Player, Component) {
  TARVIL_FIELDS(PlayerModel, mouseLook, fireSystem, worldObj, ggTransform, hitTarget, gunRoot, deadTime, deadMenu,
                hitmark, sniperScopes, audioSource, hitSound, deathSound, onTakeHit, onDieCountdownChange,
                onGameFinished, onGameNotFinished, onRestartEnabled, onRifleReady);
  TARVIL_METHODS(RespawnPlayer, Die, TakeHitMark, TestFade, OnGameResurrection);
}

namespace {

constexpr float kHitFadeSeconds = 0.6f;
constexpr float kDeadMenuDelay = 1;

/// Nothing while the account lacks any of the three stats.
std::optional<LevelExp> GetCurrentLevelInfo() {
  const Ref<AccountInfo>& account = GameInfo::Get().AccountInfo;
  int64_t gained = 0;
  int64_t missing = 0;
  int32_t rank = 0;
  const bool isKnown = account && account->stats &&
                       account->stats->TryGetStatValue(TypedClientStats::levelRepPoints, gained) &&
                       account->stats->TryGetStatValue(TypedClientStats::remainToNextLevelRepPoints, missing) &&
                       account->stats->TryGetStatValue(TypedClientStats::rankindex, rank);
  if (!isKnown) return std::nullopt;
  // The stats give what is gained and what is still missing, so the threshold is their sum: 1200
  // gained and 300 missing make 1500.
  return LevelExp{.currentExp = gained, .nextLevelExp = gained + missing, .rankIndex = rank};
}

// Without an own entry with stats, or without a reward, the totals concerned keep their defaults.
BattleTotalInfo TotalsOf(const GameEndGameData& end) {
  BattleTotalInfo totals{.win = end.win};
  const auto own =
      end.players.Find([](const Ref<PlayerInfoData>& player) { return player && player->id == OwnUuid(); });
  if (own && own->statsGame) {
    totals.shots = own->statsGame->Get(TypedClientStats::totalShots);
    totals.hits = own->statsGame->Get(TypedClientStats::totalHits);
    totals.kills = own->statsGame->Get(TypedClientStats::totalKill);
    totals.deaths = own->statsGame->Get(TypedClientStats::totalDeath);
    totals.headshots = own->statsGame->Get(TypedClientStats::headshots);
  }
  if (end.reward) {
    totals.repPoints = end.reward->repPoints;
    totals.gold = end.reward->gold;
    totals.crystals = end.reward->crystals;
  }
  return totals;
}

bool CanBeRestarted(const Ref<BattleInfo>& battle) {
  using enum BattleType;
  // A missing battle counts as `none`, which can't be restarted.
  const BattleType type = battle ? battle->battleType : none;
  return type == solo || type == team || type == clan || type == group;
}

/// New arms that hold the rifle; unset when cancelled. It belongs to no component, so it leaves nothing in the scene
/// even when the player is gone by then.
Task<Handle<content::AssetBundleCamWithArms>> LoadArms(RifleInfo rifle, CancellationToken token) {
  const auto arms = co_await content::LoadAssetBundleUtils::LoadCamWithArms();
  bool isWanted = false;
  // Covers every way out, an exception in SetGun() included: arms are destroyed unless isWanted
  // was set at the end.
  const ScopeGuard discard([&] {
    if (arms && !isWanted) arms->sceneObject->Destroy();
  });
  if (!token.IsCancelled()) co_await arms->SetGun(rifle.name, rifle.camo);
  // Asked again, because the load may have been cancelled while SetGun() was awaited.
  isWanted = !token.IsCancelled();
  co_return isWanted ? arms : nullptr;
}

/// The arms come from a bundle that knows nothing of battles.
void AddDeathAnimation(content::AssetBundleCamWithArms& arms, const Handle<GamePlayerModel>& model) {
  // Hidden meanwhile, so that the component's hooks find its fields set.
  arms.sceneObject->Hide();
  const auto controller = arms.sceneObject->AddComponent<PlayerDeathAnimationController>();
  controller->PlayerModel = model;
  controller->PlayerAnimator = arms.GetAnimator();
  arms.sceneObject->Show();
}

}  // namespace

void Player::OnEnable() {
  namespace events = ClientEvents::battle;
  subscriptions += Network().AddEventListener(events::status, Handler<&Player::UpdateStatus>(this));
  subscriptions += Network().AddEventListener(events::playerShot, Handler<&Player::OnEventGamePlayerShot>(this));
  subscriptions += Network().AddEventListener(events::updatePlayerStatus, Handler<&Player::UpdatePlayerStatus>(this));
  subscriptions += Network().AddEventListener(events::endGame, Handler<&Player::OnGameEndGame>(this));
  subscriptions += Network().AddEventListener(ClientEvents::account::account_info_change,
                                              Handler<&Player::OnAccountInfoChange>(this));
  // The listeners bring only later events, so the status known by now is read directly.
  UpdateStatus();
  subscriptions += PlayerModel->rifleSmartActive.Subscribe(this, &Player::ChooseScope);
}

void Player::OnStart() {
  Setup();
  hitmark->SetAlpha(0);
  TakePosition();
  deadTime->Hide();
  // isDie starts as false, so a player who is already dead when the scene starts goes through the
  // death sequence here.
  UpdatePlayerStatus();
  PlayerModel->gameFinished.Subscribe(
      this, [this](bool isFinished) { (isFinished ? onGameFinished : onGameNotFinished).Invoke(); });
}

void Player::Setup() {
  if (!worldObj) worldObj = World::Current().FindComponent<WorldObj>();
  spawnGG = worldObj->spawnGG;
  center = worldObj->center;
  const Vector3 toCenter = center->GetPosition() - spawnGG->GetPosition();
  // The height is dropped, so a centre above or below the firing position affects only the pitch
  // needed to see it, not this yaw.
  mouseLook->zeroAngle = SignedAngle(kForward, {toCenter.x, 0, toCenter.z}, kUp);
  mouseLook->rotXMin = worldObj->GetRotXMin();
  mouseLook->rotXMax = worldObj->GetRotXMax();
  mouseLook->rotYMin = worldObj->GetRotYMin();
  mouseLook->rotYMax = worldObj->GetRotYMax();
}

void Player::TakePosition() {
  const Vector3 level(0, mouseLook->zeroAngle, 0);
  ggTransform->SetPosition(spawnGG->GetPosition());
  ggTransform->SetEulerAngles(level);
  // Sets target, current and arms' rotation together, so the view doesn't glide in from its former
  // direction.
  mouseLook->SetRotation(level);
}

void Player::ChooseScope(bool isSmart) {
  if (sniperScopes.empty()) return;
  const int wanted = isSmart ? 1 : 0;
  SetSniperScopeUI(sniperScopes[std::min(sniperScopes.Count() - 1, wanted)]);
  for (int i = 0; i < sniperScopes.Count(); ++i) sniperScopes[i]->sceneObject->SetActive(i == wanted);
}

void Player::SetSniperScopeUI(const Handle<AbstractSniperScopeUI>& view) {
  // Stores the view and compares it with the former one in one step; the model is handed over only
  // when the view changes and is set.
  if (std::exchange(sniperScopeUi, view) != view && view) view->SetPlayerModel(PlayerModel);
}

void Player::UpdateStatus() {
  const auto status = CurrentGameStatus::Get();
  if (const auto level = GetCurrentLevelInfo()) BattleResultUI::SetInitialLevelInfo(*level);
  BattleResultUI::lastLocation = status->location;
  // Without an own participant the two flags below keep their former values.
  if (const auto me = status->GetMyPlayer()) {
    PlayerModel->rifleSmartActive.Set(me->rifleSmart && !me->rifleSmart->smartList.empty());
    PlayerModel->divideBotsInWarmMode.Set(me->playerState && me->playerState->antibot);
  }
  PlayerModel->locationName.Set(status->location);
  PlayerModel->battleType.Set(status->battleType);
  PlayerModel->gameActive.Set(status->battleInfo && status->battleInfo->IsInState(BattleState::active));
  // Gives control back after OnGameEndGame() took it away, since MouseLook ignores drags while the
  // game is finished.
  PlayerModel->gameFinished.Set(false);
  // Runs at every status; a rifle that is unchanged isn't loaded again.
  LoadRiffleAsync();
}

void Player::UpdatePlayerStatus() {
  const auto me = CurrentGameStatus::Get()->GetMyPlayer();
  if (!me) return;
  const bool isDead = me->stats->Get(TypedClientStats::isDied);
  PlayerModel->isDead.Set(isDead);
  // Only a change of state goes further, so a repeated status neither restarts the death sequence
  // nor hides the menu again. isDie is updated before Die(), because PlayDeath() reads it later.
  if (std::exchange(isDie, isDead) == isDead) return;
  if (!isDead) return OnGameResurrection();
  onDieCountdownChange.Invoke(me->stats->Get(TypedClientStats::countdownDiedTimer));
  Die();
}

void Player::Die() {
  // Stops a sequence still waiting for its menu, so that only the new one goes on.
  death.Stop();
  death = PlayDeath();
}

Routine Player::PlayDeath() {
  audioSource->PlayOneShot(deathSound);
  // A running hit fade would go on lowering the alpha that is set to full next.
  hitFade.Kill();
  hitmark->SetAlpha(1);
  PlayerModel->scope.active.Set(false);
  co_await Delay(kDeadMenuDelay);
  // The player may have been resurrected during the delay; the menu, already hidden by then, must
  // not open after that.
  if (isDie) deadMenu->Show();
  hitmark->SetAlpha(0);
}

void Player::SetActive(const List<Handle<SceneObject>>& objects, bool active) {
  for (const Handle<SceneObject>& object : objects) object->SetActive(active);
}

void Player::RespawnPlayer() {
  // Only asks the server. The menu closes when a later player status reports the player alive.
  Network().Send(ClientApi::battle::resurrection);
  Analytics().SendStringEvent("game_resurrect");
}

void Player::TakeHitMark() {
  // Ends the former fade first, or two would write the same alpha. The new one falls evenly: after
  // 0.15 of 0.6 s, done is 0.25 and the alpha 0.75.
  hitFade.Kill();
  hitmark->SetAlpha(1);
  hitFade = Tween::Progress(kHitFadeSeconds, {this, [this](float done) { hitmark->SetAlpha(1 - done); }}, Ease::Linear);
}

void Player::OnEventGamePlayerShot(const Ref<GamePlayerShotData>& shot) {
  // Shots that hurt someone else, or nobody, cause no effects here.
  if (shot->damagePlayerId.empty() || shot->damagePlayerId != OwnUuid()) return;
  {
    const MeasuredScope measured("Player.OnEventGamePlayerShot_FadeHitMark");
    TakeHitMark();
  }
  audioSource->PlayOneShot(hitSound);
  ShowAttacker(shot->attackPlayerId);
}

void Player::ShowAttacker(const String& attackerId) {
  const MeasuredScope measured("Player.OnEventGamePlayerShot_TakeHit");
  // Looked up at the first hit and kept; while none is found, each further hit looks again.
  if (!anotherPlayerManager) anotherPlayerManager = World::Current().FindComponent<AnotherPlayerManager>();
  if (!anotherPlayerManager) return;
  if (const auto attacker = anotherPlayerManager->GetPlayerById(attackerId)) onTakeHit.Invoke(attacker->sceneObject);
}

void Player::OnGameEndGame(const Ref<GameEndGameData>& end) {
  // The result is stored before gameFinished changes, so whoever reacts to the end finds it there.
  BattleResultUI::AddResult(TotalsOf(*end));
  PlayerModel->gameFinished.Set(true);
  onRestartEnabled.Invoke(CanBeRestarted(CurrentGameStatus::Get()->battleInfo));
}

void Player::OnAccountInfoChange() {
  if (const auto level = GetCurrentLevelInfo()) BattleResultUI::SetActualLevelInfo(*level);
}

// Distinguishes no participant, which gives nothing, from a participant without a rifle or camo,
// which gives empty names.
std::optional<RifleInfo> Player::GetRifleInfo() {
  const auto me = CurrentGameStatus::Get()->GetMyPlayer();
  if (!me) return std::nullopt;
  const Ref<RifleSetData>& set = me->currentRifle;
  return RifleInfo{.name = set && set->rifle ? set->rifle->name : String(),
                   .camo = set && set->camo ? set->camo->name : String()};
}

void Player::LoadRiffleAsync() {
  const auto rifle = GetRifleInfo();
  if (!rifle || rifle == currentRiffleInfo) return;
  // Recorded before the load ends, so a status that arrives meanwhile with the same rifle doesn't
  // start it over.
  currentRiffleInfo = rifle;
  LoadRifle(*rifle, rifleLoad.Restart());
}

// Takes its arguments by value, since the coroutine outlives the call that started it.
Task<> Player::LoadRifle(RifleInfo rifle, CancellationToken token) {
  onRifleReady.Invoke(false);
  rifleLoading = true;
  try {
    // With either name empty nothing is loaded, the present arms stay, and the rifle is reported
    // ready.
    if (!rifle.name.empty() && !rifle.camo.empty()) co_await PutRifleInHands(rifle, token);
  } catch (...) {
    // A failed load is logged and then ends like a finished one, so the scene doesn't wait for it
    // forever.
    LogCurrentException();
  }
  // The load that replaced this one reports for both.
  if (token.IsCancelled()) co_return;
  // Cleared before the signal, so listeners already see the load as ended.
  rifleLoading = false;
  onRifleReady.Invoke(true);
}

Task<> Player::PutRifleInHands(RifleInfo rifle, CancellationToken token) {
  const auto loaded = co_await LoadArms(rifle, token);
  // Unset arms mean a cancelled load. The player may be gone by then, so this comes before any use
  // of its fields.
  if (!loaded) co_return;
  // The former arms stay visible until the new ones are ready. Everything below gunRoot goes, so
  // this must come before the new arms are attached.
  for (const Handle<SceneObject>& former : gunRoot->Children()) former->Destroy();
  const Handle<SceneObject> arms = loaded->sceneObject;
  arms->SetParent(gunRoot);
  arms->SetLocalPosition(Vector3(0));
  arms->SetLocalEulerAngles(Vector3(0));
  arms->SetLocalScale(Vector3(1));
  // Gives the whole tree of the arms gunRoot's layer in place of the bundle's own.
  gunRoot->SetLayerRecursively(gunRoot->layer);
  AddDeathAnimation(*loaded, PlayerModel);

  const Handle<SceneObject> muzzle = arms->FindInTree("ShotSpawn");
  // Both handles are replaced with the arms, as the former ones pointed into the destroyed model.
  // A model without a muzzle fires from the zoom's spawn point.
  fireSystem->aim = loaded->GetAnimator();
  fireSystem->shotSpawn = muzzle ? muzzle : fireSystem->shotFromZoomSpawn;
}

Task<> Player::WaitForRifle() {
  LoadRiffleAsync();
  // Passes at once when nothing is being loaded, for instance without an own participant.
  co_await Until([this] { return !rifleLoading; });
}

Ref<ui::IAsyncOperation> Player::OnLoadSceneAsync() { return ui::AsyncOperationTaskWrapper(WaitForRifle()); }

Ref<ui::IAsyncOperation> Player::OnUnloadSceneAsync() { return ui::AsyncOperationConst::Done(); }

}  // namespace tarvil::battle
