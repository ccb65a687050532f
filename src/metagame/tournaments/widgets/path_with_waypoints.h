#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/canvas/rect_transform.h"

// A marker that travels a path, the line behind it, and a backdrop that moves against it.

namespace tarvil::metagame {

/// Turns a distance along straight lines through its waypoints into a world position, and the way there.
class PathWithWaypoints : public Component {
 public:
  struct Place {
    Vector3 position{0};
    /// Of the last waypoint passed.
    int index = 0;
  };

  /// Needed whenever a waypoint has moved.
  void RecalculatePath();
  void SetDistance(float distance);
  void SetNormalizedDistance(float share) { SetDistance(totalDistance * share); }

  /// Nothing without waypoints.
  std::optional<Place> DistanceToPosition(float distance) const;
  /// The waypoints up to `index`, and then `position`.
  List<Vector3> BuildVector2Segments(Vector3 position, int index) const;
  /// The first index whose following entry is greater than `value`; the last one when none is.
  static int GetNearestIndex(std::span<const float> distances, float value);

  List<Handle<SceneObject>> waypoints;
  bool recalculatePathOnCreate = true;
  bool calculateVector2Segments = false;
  SignalVector3 onPositionChange;
  Signal<List<Vector3>> onSegmentsChanged;

 private:
  void OnCreate() override;
  Place PlaceOf(int index) const { return {waypoints[index]->GetPosition(), index}; }

  std::vector<float> distances;
  float totalDistance = 0;
};

/// Turns world points into points of a panel.
class ConverterVector3ArrayToRelativeVector2Array : public Component {
 public:
  void SetValue(const List<Vector3>& worldPoints);
  /// Puts `testTargetTransform` where `testWorldTransform` is, to check the panel.
  void Test() { testTargetTransform->SetAnchoredPosition(ToPanel(testWorldTransform->GetPosition())); }

  Handle<RectTransform> rectTransform;
  Signal<List<Vector2>> onValueChange;
  Handle<SceneObject> testWorldTransform;
  Handle<RectTransform> testTargetTransform;

 private:
  Vector2 ToPanel(Vector3 world) const { return Vector2(rectTransform->sceneObject->InverseTransformPoint(world)); }
};

/// Moves `body` as far as `target` has moved since the positions were saved, the opposite way.
class MoveRelative : public Component {
 public:
  void SavePosition();
  void Move();

  Handle<SceneObject> target;
  Handle<SceneObject> body;
  bool savePositionOnCreate = false;

 private:
  void OnCreate() override;

  Vector3 savedTarget{0};
  Vector3 savedBody{0};
};

}  // namespace tarvil::metagame
