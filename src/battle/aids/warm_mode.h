#pragma once

#include "battle/others/another_player_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"

namespace tarvil::battle {

/// The thermal view. Enemies move, each after a delay, to a layer that a second camera draws over the cooled picture.
class WarmMode : public Component {
 public:
  void SetActive(bool value);
  void Switch() { SetActive(!m_active); }
  /// The seconds until that participant shows: fewer with a better scanner, more for a well camouflaged human.
  float GetRevealDelay(const String& playerId) const;

  float defaultScanTime = 1.44f;
  /// For a figure that has no highlight of its own.
  Ref<Material> targetVisionHighlightMaterial;
  Layer targetLayer = Layer::Thermal;
  /// Humans get a figure's second thermal material.
  bool separateBots = false;

  Handle<Camera> mainCamera;
  Handle<Camera> targetHighlightCamera;
  /// Shown during the scan.
  Handle<SceneObject> mainCameraEffector;
  /// The picture of the player's arms, where a scene has one, and its tint during the scan.
  Handle<RawImage> playerRender;
  Color playerColor;

  Signal<> onActivate;
  Signal<> onDeactivate;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { SetActive(false); }

  void Activate();
  void Deactivate();
  void ShowEffect(bool shown) const;
  void Highlight(const Handle<AnotherPlayerChar>& figure);
  void Unhighlight(Handle<AnotherPlayerChar> figure);
  void OnFigureEnabledChanged(const Handle<AnotherPlayerChar>& figure, bool isEnabled);

  Handle<AnotherPlayerManager> m_playerManager;
  bool m_active = false;
  List<Handle<AnotherPlayerChar>> activePlayers;
};

}  // namespace tarvil::battle
