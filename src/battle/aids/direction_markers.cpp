/*
 * Takes direction markers from the pool and gives them something to point at: the heads of enemies
 * while the display is on, and the attacker at each hit. The enemy markers follow the player
 * manager's add and remove events, and a map by player id remembers which marker to give back. As
 * markers are reused, their target, camera and rotation are set at every spawn.
 */
#include "battle/aids/direction_markers.h"

#include "core/pools/pool_system.h"
#include "engine/scene/world.h"

namespace tarvil::battle {

TARVIL_REFLECT(EnemyDirectionUI, Component) {
  TARVIL_FIELDS(itemsRoot, itemTemplate, uiCamera, addTemplateRotation, onActiveChanged);
  TARVIL_METHODS(SetActive, Switch);
}
TARVIL_REFLECT(TakeHitManager, Component) {
  TARVIL_FIELDS(uiCamera, takeHitTemplate, spawnRadius, addTemplateRotation);
  TARVIL_METHODS(OnTakeHit);
}

void EnemyDirectionUI::OnCreate() { m_playerManager = World::Current().FindComponent<AnotherPlayerManager>(); }

void EnemyDirectionUI::OnStart() {
  m_active.Subscribe(this, [this](bool active) {
    active ? Activate() : Deactivate();
    onActiveChanged.Invoke(active);
  });
}

void EnemyDirectionUI::Activate() {
  subscriptions += m_playerManager->OnAnotherPlayerAdd.Subscribe(this, &EnemyDirectionUI::AddPointer);
  subscriptions += m_playerManager->OnAnotherPlayerRemove.Subscribe(this, &EnemyDirectionUI::RemovePointer);
  // The events report only later arrivals, so the figures already in the battle are added here.
  for (const auto& figure : m_playerManager->GetAllPlayers()) AddPointer(figure);
}

void EnemyDirectionUI::Deactivate() {
  // The events are cut off first, so that no marker is added once the map has been emptied.
  subscriptions.Clear();
  for (const auto& [id, marker] : markers) PoolSystem::Return(marker);
  markers.Clear();
}

void EnemyDirectionUI::AddPointer(const Handle<AnotherPlayerChar>& figure) {
  if (m_playerManager->InSameTeamWithMe(figure->playerId)) return;
  const Handle<TargetDirectionUI> marker = PoolSystem::Instantiate(itemTemplate, itemsRoot);
  marker->target = figure->hitBoxHead;
  marker->addRotation = addTemplateRotation;
  marker->uiCamera = uiCamera;
  markers[figure->playerId] = marker->sceneObject;
}

void EnemyDirectionUI::RemovePointer(const Handle<AnotherPlayerChar>& figure) {
  PoolSystem::Return(markers.Get(figure->playerId));
  markers.Remove(figure->playerId);
}

void TakeHitManager::OnTakeHit(const Handle<SceneObject>& attacker) {
  const Handle<TargetDirectionUI> marker = PoolSystem::Instantiate(takeHitTemplate, sceneObject);
  marker->target = attacker;
  marker->addRotation = addTemplateRotation;
  // With equal limits the marker skips its scaling, and a target 50 or more units from the middle
  // is shown at exactly 50.
  marker->maxDistance = marker->minDistance = spawnRadius;
  marker->uiCamera = uiCamera;
  // Puts the marker in its place at once, without waiting for its own late update.
  marker->UpdateState();
}

}  // namespace tarvil::battle
