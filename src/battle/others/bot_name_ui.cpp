/*
 * Casts a ray from the crosshair object in every frame and shows a plate for the figure that it
 * meets. OnUpdate hands that figure's id, or an empty one, to SetVisiblePlayerId, which switches
 * the plate and sends the stats held in the current game status through the signals. Server
 * updates use the same health signals, but only for the id on show.
 */
#include "battle/others/bot_name_ui.h"

#include "battle/others/another_player_char.h"
#include "engine/physics/physics.h"
#include "network/client/network_controller.h"
#include "network/protocol/battle_api.h"
#include "network/stats/stats_utils.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_REFLECT(BotNameUi, Component) {
  TARVIL_FIELDS(raycastObject, blockName, onNameChange, onMaxHpChange, onHpChange, onRankIndexChange, onFlagChange);
}

namespace {

constexpr int32_t kDefaultHp = 100;

// The collider struck must itself carry a body part; the figure is then sought among its parents.
// A hit on anything else gives null, which hides the plate.
Handle<AnotherPlayerChar> FigureAhead(const SceneObject& eye) {
  const auto hit = Physics::Raycast(eye.GetPosition(), eye.Forward());
  if (!hit || !hit->collider->GetComponent<PlayerBodyTypeComponent>()) return nullptr;
  return hit->collider->sceneObject->GetComponentInParent<AnotherPlayerChar>();
}

}  // namespace

void BotNameUi::OnEnable() {
  SetVisiblePlayerId({});
  subscriptions += Network().AddEventListener(ClientEvents::battle::updatePlayerStatus,
                                              Handler<&BotNameUi::OnUpdatePlayerStatus>(this));
}

void BotNameUi::OnUpdate() {
  if (const auto figure = FigureAhead(*raycastObject)) return SetVisiblePlayerId(figure->playerId);
  SetVisiblePlayerId({});
}

void BotNameUi::SetVisiblePlayerId(const String& id) {
  visiblePlayerId = id;
  blockName->SetActive(!id.empty());
  if (id.empty()) return;
  const Ref<ConnectedPlayer> entry = CurrentGameStatus::Get()->GetPlayerById(id);
  if (!entry) return;
  const StatsCollection& stats = *entry->stats;
  onNameChange.Invoke(stats.Get(TypedClientStats::nickname, "???"));
  // A stat that is missing falls back to a default, so a participant without health figures shows
  // as 100 of 100.
  onMaxHpChange.Invoke(static_cast<float>(stats.Get(TypedClientStats::maxHp, kDefaultHp)));
  onHpChange.Invoke(static_cast<float>(stats.Get(TypedClientStats::currentHp, kDefaultHp)));
  onRankIndexChange.Invoke(stats.Get(TypedClientStats::rankindex));
}

void BotNameUi::OnUpdatePlayerStatus(const Ref<GameUpdatePlayerStatusData>& update) {
  if (visiblePlayerId.empty() || update->id != visiblePlayerId) return;
  const List<Stat>& changed = update->updateStatsPlayer;
  // An update lists only what changed. The test is for presence, not value, so a health of 0 still
  // reaches the plate.
  if (const auto hp = StatsUtils::Find(changed, TypedClientStats::currentHp))
    onHpChange.Invoke(static_cast<float>(*hp));
  if (const auto max = StatsUtils::Find(changed, TypedClientStats::maxHp))
    onMaxHpChange.Invoke(static_cast<float>(*max));
}

}  // namespace tarvil::battle
