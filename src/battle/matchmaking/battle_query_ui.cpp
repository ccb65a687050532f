/*
 * Carries the player from a choice of battle into its scene. A new request and a battle that is
 * already known both become a task for one coroutine, which waits for the battle, joins it and
 * loads the scene named by its location. A flag tells the scene that this is under way, and a
 * cancellation source lets disabling stop it. The smaller components restart the last battle, hold
 * a battle type or open a window.
 */
#include "battle/matchmaking/battle_query_ui.h"

#include "battle/matchmaking/model/matchmaking_service.h"
#include "core/analytics/analytics_service.h"
#include "core/game_state/game_info.h"
#include "core/services/services.h"
#include "engine/base/core/log.h"
#include "engine/reflect/enums.h"

namespace tarvil::battle {

TARVIL_REFLECT(BattleQueryUI, Component) {
  TARVIL_FIELDS(sceneLoader, onShowChanged, onBattleRequest, onFail);
  TARVIL_METHODS(RequestBattle, GoToBattle, GoToLocation);
}

TARVIL_REFLECT(RestartBattleUI, Component) {
  TARVIL_FIELDS(BattleQueryUi);
  TARVIL_METHODS(Restart);
}

TARVIL_REFLECT(BattleTypeSelector, Component) {
  TARVIL_FIELDS(battleType, onInvoke);
  TARVIL_METHODS(SetByIndex, Invoke);
}

TARVIL_REFLECT(WindowRequestGame, Component) {
  TARVIL_FIELDS(selectSceneLoader);
  TARVIL_METHODS(StartRequestGame, Hide);
}

void BattleQueryUI::OnDisable() {
  // Cancels the token that a waiting `Enter` holds, while the next request takes a new one.
  underWay.Restart();
  SetShowed(false);
}

void BattleQueryUI::SetShowed(bool value) {
  if (std::exchange(showed, value) != value) onShowChanged.Invoke(value);
}

void BattleQueryUI::RequestBattle(const String& location, BattleType battleType) {
  SetShowed(true);
  const auto answer = Services::Get<MatchmakingService>()->RequestBattle(location, battleType);
  onBattleRequest.Invoke(BattleRequestParams{.battleType = EnumName(battleType), .location = location});
  Enter(answer, underWay.Token());
}

void BattleQueryUI::GoToBattle(const Ref<BattleInfo>& battle) {
  SetShowed(true);
  Enter(CompletedTask(battle), underWay.Token());
}

Task<> BattleQueryUI::Enter(Task<Ref<BattleInfo>> answer, CancellationToken token) {
  try {
    const Ref<BattleInfo> battle = co_await answer;
    // The component may have been disabled during the wait, so the token is checked after both
    // waits, before joining and before the scene changes.
    token.ThrowIfCancelled();
    co_await Services::Get<MatchmakingService>()->JoinToBattle(battle->battleUuid);
    token.ThrowIfCancelled();
    GoToLocation(battle->location);
  } catch (const std::exception& error) {
    // `OnDisable` lowers the flag itself. Lowering it here as well could hide a newer request made
    // after the component was enabled again.
    if (token.IsCancelled()) co_return;
    Log::Warning("The battle could not be entered: {}", error.what());
    SetShowed(false);
    onFail.Invoke();
  }
}

void RestartBattleUI::Restart() {
  // Null if the status was started without a battle row. The reference keeps the row for the
  // report below, even if the request leads to a new status.
  const Ref<BattleInfo> last = CurrentGameStatus::Get()->battleInfo;
  if (!last) return;
  BattleQueryUi->RequestBattle(last->location, last->battleType);
  ReportBattleEvent("game_restart", last->battleType, last->location);
}

void WindowRequestGame::StartRequestGame() {
  if (CurrentGameStatus::Get()->isPlayNow) return selectSceneLoader->OnLoadScene();
  sceneObject->Show();
  const SelectLocationInfo& choice = GameInfo::Get().SelectLocationInfo;
  Log::Info("{} - {}", EnumName(choice.BattleType), choice.NameLocation);
}

void ReportBattleEvent(const String& eventName, BattleType battleType, const String& location) {
  Analytics().SendParamDict(eventName, {{"battle_type", EnumName(battleType)}, {"location", location}});
}

}  // namespace tarvil::battle
