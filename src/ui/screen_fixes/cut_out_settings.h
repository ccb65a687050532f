#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"

// What a scene would change on a screen with a cut-out. They are only settings: no supported device applies them.

namespace tarvil::ui {

class CameraIphoneFix : public Component {
 public:
  Handle<Camera> cameraMain;
  /// The viewport, in 0..1, with the cut-out at the top; and with it at the side.
  Rect viewRect{{0, 0.05f}, {1, 0.91f}};
  Rect viewRect2{{0.05f, 0}, {0.91f, 1}};
};

class CanvasIphoneXFix : public Component {
 public:
  float matchWidthOrHeight = 0;
  Handle<Canvas> canvasScaler;
};

class IphoneXFixBackCameraGlobal : public Component {
 public:
  /// Clears what lies around a reduced viewport.
  Handle<Camera> cameraClear;
};

class ItemBattleIphoneFix : public Component {
 public:
  Handle<RectTransform> rectTransform;
  float width = 150;
};

}  // namespace tarvil::ui
