/*
 * Runs a showroom: a flight carries the camera to a stand, while the object's name is shown and
 * the sliders move to new random values. FlyOn picks the stand and starts all of these, and
 * blockAnimation turns away further requests until MoveCamera ends.
 */
#include "ui/showcase/move_camera_to_object.h"

#include "engine/async/waits.h"
#include "engine/base/core/log.h"
#include "engine/base/math/random.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(SliderAnimaton, Component) {
  TARVIL_FIELDS(statsSlider, stats);
  TARVIL_METHODS(GenerateStats);
}

TARVIL_REFLECT(MoveCameraToObject, Component) {
  TARVIL_FIELDS(objects, objectsSpown, objectCounter, timeToMove, forceRotationCamera, forceUpDownCamera, heightCamera,
                changeEndPositionX, changeEndPositionZ, waitTime, displayObjectName, rotationCamera, sliderAnimaton);
  TARVIL_METHODS(NextObject, PreviousObject, ObjectName);
}

void SliderAnimaton::GenerateStats() {
  // Steps towards the former values would add up with the new ones.
  StopAllRoutines();
  for (int i = 0; i < stats.Count(); ++i) {
    stats[i] = Random::Range(0, TruncateToInt(statsSlider[i]->GetMaxValue()));
    StepSlider(statsSlider[i], static_cast<float>(stats[i]));
  }
}

Routine SliderAnimaton::StepSlider(Handle<Slider> slider, float target) {
  // Taken once, so the direction and the number of steps stay fixed: from 3 to 7 the difference is
  // 4, and four frames add 1 each.
  const float difference = target - slider->GetValue();
  for (int steps = CeilToInt(std::abs(difference)); steps > 0; --steps) {
    slider->SetValue(slider->GetValue() + Sign(difference));
    co_await NextFrame();
  }
}

void MoveCameraToObject::OnStart() {
  if (objects.empty()) Log::Info("If you want to dynamically replace objects, you must specify them in Objects.");
  if (objectsSpown.empty()) Log::Info("The camera has no stands to fly to: you must specify them in ObjectsSpown.");
  FlyOn(0);
}

void MoveCameraToObject::FlyOn(int32_t stands) {
  if (blockAnimation || objects.empty() || objectsSpown.empty()) return;
  // Adding the count keeps a step back from going negative: with 5 stands, from 0 by -1 gives (0 -
  // 1 + 5) % 5 = 4.
  objectCounter = (objectCounter + stands + objectsSpown.Count()) % objectsSpown.Count();
  MoveCamera();
  ObjectName();
  sliderAnimaton->GenerateStats();
}

Routine MoveCameraToObject::MoveCamera() {
  blockAnimation = true;
  // Clears the flag however the routine ends, or later flights would stay blocked.
  const ScopeGuard landed([this] { blockAnimation = false; });
  Vector3 target = objectsSpown[objectCounter]->GetPosition() + Vector3(changeEndPositionX, 0, changeEndPositionZ);
  target.y = static_cast<float>(heightCamera);
  // The height is left out of the steps, so it changes only when the final position is set.
  const Vector3 step = (target - sceneObject->GetPosition()) * Vector3(1, 0, 1) / timeToMove;
  RotationCamera(step.x);

  const std::array pauses{waitTime, 0.0f, waitTime};
  for (const float pause : pauses) {
    // With 27 steps each pause covers 9. With 28 it is 10, or 30 in all, and the line after the
    // loops corrects the overshoot.
    for (int steps = CeilToInt(timeToMove / pauses.size()); steps > 0; --steps) {
      sceneObject->SetPosition(sceneObject->GetPosition() + step);
      co_await Delay(pause);
    }
  }
  sceneObject->SetPosition(target);
}

Routine MoveCameraToObject::RotationCamera(float stepX) {
  const float force = stepX > 0 ? forceRotationCamera : -forceRotationCamera;
  const Quaternion rock(force * forceUpDownCamera, force, force, 0);
  Quaternion rotation = rotationCamera;
  for (const float sense : {1.0f, -1.0f}) {
    for (int steps = CeilToInt(timeToMove / 2); steps > 0; --steps) {
      rotation += rock * sense;
      // Only the applied value is normalised; the running sum stays raw, so the second half takes
      // away just what the first half added.
      sceneObject->SetRotation(glm::normalize(rotation));
      co_await NextFrame();
    }
  }
  sceneObject->SetRotation(rotationCamera);
}

}  // namespace tarvil::ui
