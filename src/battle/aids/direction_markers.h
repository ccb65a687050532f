#pragma once

#include "battle/aids/target_direction_ui.h"
#include "battle/others/another_player_manager.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::battle {

/// Keeps a pointer on the head of every enemy.
class EnemyDirectionUI : public Component {
 public:
  void SetActive(bool value) { m_active.Set(value); }
  void Switch() { SetActive(!m_active.Get()); }

  Handle<SceneObject> itemsRoot;
  Handle<TargetDirectionUI> itemTemplate;
  Handle<Camera> uiCamera;
  float addTemplateRotation = -90;
  ui::UniEventBool onActiveChanged;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { SetActive(false); }

  void Activate();
  void Deactivate();
  void AddPointer(const Handle<AnotherPlayerChar>& figure);
  void RemovePointer(const Handle<AnotherPlayerChar>& figure);

  Handle<AnotherPlayerManager> m_playerManager;
  Observable<bool> m_active{false};
  /// By player id.
  OrderedMap<String, Handle<SceneObject>> markers;
  Subscriptions subscriptions;
};

/// Shows where each hit on the player came from. The marker's template returns it to the pool.
class TakeHitManager : public Component {
 public:
  void OnTakeHit(const Handle<SceneObject>& attacker);

  Handle<Camera> uiCamera;
  Handle<TargetDirectionUI> takeHitTemplate;
  float spawnRadius = 50;
  float addTemplateRotation = -90;
};

}  // namespace tarvil::battle
