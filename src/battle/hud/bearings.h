#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

// Pieces of the screen that tell where things are in the world.

namespace tarvil::battle {

/// Scrolls a strip of the whole horizon as the player turns.
class Compass : public Component {
 public:
  Handle<RawImage> compass;
  Handle<SceneObject> player;

 private:
  void OnStart() override { compass->GetTexture()->wrap = TextureWrap::Repeat; }
  void OnUpdate() override;
};

/// Keeps its rectangle over a point of the world. Its height on the screen is the one that the point would have if
/// the camera faced it, so it stays level while the camera turns.
class ObjectOnCanvas : public Component {
 public:
  Handle<SceneObject> target;
  /// Optional: it is put where the target would be if it were straight ahead.
  Handle<SceneObject> target2;
  Handle<Camera> uiCamera;
  /// Optional: shows the angle to the target.
  Handle<Text> text;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Handle<RectTransform> rectTransform;
  Handle<Canvas> rootCanvas;
};

}  // namespace tarvil::battle
