#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"

namespace tarvil::battle {

/// Mirrors controls for left-handed play. Rectangles that stretch sideways stay as they are.
class UILayoutHanded : public Component {
 public:
  void SetRightHanded() { SetRightHand(true); }
  void SetLeftHanded() { SetRightHand(false); }
  void SetLeftHand(bool left) { SetRightHand(!left); }
  void SetRightHand(bool right);
  void Switch();

  List<Handle<RectTransform>> rects;
  /// Which way the scene is laid out now.
  bool isRightHanded = true;
};

/// Tells a scene's bindings which hand the player has chosen in the settings.
class HandedSetting : public Component {
 public:
  SignalBool onLeftHanded;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Subscriptions subscriptions;
};

}  // namespace tarvil::battle
