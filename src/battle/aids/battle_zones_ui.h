#pragma once

#include "battle/player/player.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::battle {

/// Upright lines on the screen that cut the player's turning range into the location's sectors.
class BattleZonesUI : public Component {
 public:
  void SetActive(bool value) { active.Set(value); }
  void Switch() { SetActive(!active.Get()); }

  Handle<Player> player;
  Handle<MouseLook> mouseLook;
  Handle<Camera> mainCamera;
  Handle<RectTransform> contentRoot;
  Handle<SceneObject> lineTemplate;
  /// For the first and the last line.
  Handle<SceneObject> sideLineTemplate;
  ui::UniEventBool onActive;

 private:
  struct LineInfo {
    Handle<RectTransform> transform;
    /// In the world, one unit from the player in the line's direction.
    Vector3 anchorPoint;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  void OnSectorCountChange(int32_t count);
  void SetupLines();

  Observable<bool> active{false};
  Observable<int32_t> sectorCountProp{6};
  int32_t lineCount = 7;
  std::vector<LineInfo> lines;
};

}  // namespace tarvil::battle
