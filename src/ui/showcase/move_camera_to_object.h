#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace tarvil::ui {

/// Moves sliders to random whole values, a unit each frame.
class SliderAnimaton : public Component {
 public:
  List<Handle<Slider>> statsSlider;
  /// One for each slider.
  List<int32_t> stats;

  void GenerateStats();

 private:
  void OnStart() override { GenerateStats(); }
  Routine StepSlider(Handle<Slider> slider, float target);
};

/// Flies the camera that it is on from stand to stand of a showroom, rocking it on the way.
class MoveCameraToObject : public Component {
 public:
  /// Their names are shown.
  List<Handle<SceneObject>> objects;
  /// The stand of each.
  List<Handle<SceneObject>> objectsSpown;
  int32_t objectCounter = 0;
  /// The number of steps in a flight.
  float timeToMove = 27;
  float forceRotationCamera = 0.2f;
  float forceUpDownCamera = 4;
  int32_t heightCamera = 9;
  int32_t changeEndPositionX = 5;
  int32_t changeEndPositionZ = -2;
  /// Seconds between the steps of the first and the last third of a flight.
  float waitTime = 0.03f;
  Handle<Text> displayObjectName;
  /// At rest.
  Quaternion rotationCamera = FromEuler({180, -20, 7});
  Handle<SliderAnimaton> sliderAnimaton;

  // These go round at the ends, and are ignored during a flight.
  void NextObject() { FlyOn(1); }
  void PreviousObject() { FlyOn(-1); }
  void ObjectName() { displayObjectName->SetText(objects[objectCounter]->name); }

 private:
  void OnStart() override;
  void FlyOn(int32_t stands);
  Routine MoveCamera();
  Routine RotationCamera(float stepX);

  bool blockAnimation = false;
};

}  // namespace tarvil::ui
