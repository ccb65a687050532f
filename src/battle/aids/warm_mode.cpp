/*
 * Shows enemies through a second camera in a highlight material, each after a delay of its own.
 * Switching on takes the target layer away from the main camera, starts the second camera and the
 * effector, and highlights the enemies present as well as those who arrive later. A figure loses
 * its highlight when it is disabled or when the mode goes off. The delay weighs the player's scan
 * and search values against the enemy's camouflage.
 */
#include "battle/aids/warm_mode.h"

#include "battle/aids/warm_mode_highlight.h"
#include "engine/base/core/log.h"
#include "engine/base/text/numbers.h"
#include "engine/scene/world.h"
#include "network/stats/typed_client_stats.h"

namespace tarvil::battle {

TARVIL_REFLECT(WarmMode, Component) {
  TARVIL_FIELDS(defaultScanTime, targetVisionHighlightMaterial, targetLayer, separateBots, mainCamera,
                targetHighlightCamera, mainCameraEffector, playerRender, playerColor, onActivate, onDeactivate);
  TARVIL_METHODS(SetActive, Switch);
}

namespace {

/// The scan, search and camouflage values are milliseconds.
constexpr float kPointsPerSecond = 1000;

}  // namespace

void WarmMode::OnCreate() {
  m_playerManager = World::Current().FindComponent<AnotherPlayerManager>();
  // `SetActive` does nothing for a value it already holds, so the look of the switched-off mode is
  // set here directly.
  targetHighlightCamera->SetEnabled(false);
  mainCameraEffector->Hide();
}

void WarmMode::OnLateUpdate() {
  if (!m_active) return;
  // The two pictures are laid over each other, so the lenses must agree in every frame, also while
  // the main camera zooms; otherwise the highlights would drift off the figures.
  targetHighlightCamera->fieldOfView = mainCamera->fieldOfView;
  targetHighlightCamera->nearClipPlane = mainCamera->nearClipPlane;
  targetHighlightCamera->farClipPlane = mainCamera->farClipPlane;
}

void WarmMode::SetActive(bool value) {
  // `std::exchange` gives back the old value, so a repeated call ends here and nobody is
  // subscribed or highlighted twice.
  if (std::exchange(m_active, value) == value) return;
  m_active ? Activate() : Deactivate();
}

void WarmMode::Activate() {
  ShowEffect(true);
  m_playerManager->OnAnotherPlayerAdd.Subscribe(this, &WarmMode::Highlight);
  for (const auto& figure : m_playerManager->GetAllPlayers()) Highlight(figure);
  onActivate.Invoke();
}

void WarmMode::Deactivate() {
  ShowEffect(false);
  // The manager may be gone already when the scene unloads.
  if (m_playerManager) m_playerManager->OnAnotherPlayerAdd.Unsubscribe(this, &WarmMode::Highlight);
  while (!activePlayers.empty()) Unhighlight(activePlayers.Last());
  onDeactivate.Invoke();
}

void WarmMode::ShowEffect(bool shown) const {
  // While a scene unloads, any of these may have gone first.
  if (mainCamera) {
    LayerMask& mask = mainCamera->cullingMask;
    // The second camera draws this layer while the mode is on, so the main camera leaves it out
    // and takes it back afterwards.
    mask = shown ? mask.Without(targetLayer) : mask.With(targetLayer);
  }
  if (mainCameraEffector) mainCameraEffector->SetActive(shown);
  if (playerRender) playerRender->SetColor(shown ? playerColor : Color());
  if (targetHighlightCamera) targetHighlightCamera->SetEnabled(shown);
}

void WarmMode::Highlight(const Handle<AnotherPlayerChar>& figure) {
  if (!figure->isEnemy) return;
  // A figure keeps this component after its highlight ends, so it is created once at most and only
  // set up again later.
  auto highlight = figure->GetComponent<WarmModeHighlight>();
  if (!highlight) {
    highlight = figure->sceneObject->AddComponent<WarmModeHighlight>();
    highlight->visionMaterials = {targetVisionHighlightMaterial};
  }
  highlight->activateDelay = GetRevealDelay(figure->playerId);
  highlight->highlightLayer = targetLayer;
  highlight->visionMaterialIndex = separateBots && !figure->isBot.Get() ? 1 : 0;
  highlight->SetActive(true);
  // A disabled figure has to leave the list, or it would still carry the highlight when it is
  // enabled again.
  figure->EnabledChanged.Subscribe(this, &WarmMode::OnFigureEnabledChanged);
  activePlayers.Add(figure);
}

// The figure is taken by value because `Deactivate` passes the list's own last element, which the
// removal would pull away while it is still needed.
void WarmMode::Unhighlight(Handle<AnotherPlayerChar> figure) {
  // The removal comes before the null check, so a figure that no longer exists is dropped from the
  // list too, and the loop in `Deactivate` comes to its end.
  if (!activePlayers.Remove(figure) || !figure) return;
  figure->EnabledChanged.Unsubscribe(this, &WarmMode::OnFigureEnabledChanged);
  if (const auto highlight = figure->GetComponent<WarmModeHighlight>()) highlight->SetActive(false);
}

void WarmMode::OnFigureEnabledChanged(const Handle<AnotherPlayerChar>& figure, bool isEnabled) {
  if (!isEnabled) Unhighlight(figure);
}

float WarmMode::GetRevealDelay(const String& playerId) const {
  const Ref<CurrentGameStatus> status = CurrentGameStatus::Get();
  const Ref<ConnectedPlayer> me = status->GetMyPlayer();
  const Ref<ConnectedPlayer> enemy = status->GetPlayerById(playerId);
  if (!me || !enemy) return defaultScanTime;
  if (!me->playerState || !enemy->playerState) {
    Log::Error("playerState is null. me ? {}, player ? {}", FormatBool(!me->playerState),
               FormatBool(!enemy->playerState));
    return defaultScanTime;
  }
  // Converted to float before subtracting, so that the result can be negative whatever the type of
  // the fields. A positive value means that the enemy hides better than the player searches.
  const float cover = static_cast<float>(enemy->playerState->camo) - static_cast<float>(me->playerState->search);
  if (enemy->stats->Get(TypedClientStats::isBot) || cover < 0) {
    // For a bot or an enemy who is outsearched, the player's scan shortens the wait: a scan of 500
    // takes off half a second.
    return defaultScanTime - static_cast<float>(me->playerState->scan) / kPointsPerSecond;
  }
  // Camouflage of 3000 against a search of 1000 adds 2 seconds. Scan does not count here, and
  // equal values give the plain default.
  return defaultScanTime + cover / kPointsPerSecond;
}

}  // namespace tarvil::battle
