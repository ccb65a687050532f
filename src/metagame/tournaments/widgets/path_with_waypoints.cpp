/*
 * Finds a point on a broken line from the distance travelled along it, passes world points on as
 * panel points, and shifts a body against the movement of a target. RecalculatePath has to run
 * before SetDistance and again after waypoints move, since the lengths are stored; Move likewise
 * relies on SavePosition.
 */
#include "metagame/tournaments/widgets/path_with_waypoints.h"

namespace tarvil::metagame {

TARVIL_REFLECT(PathWithWaypoints, Component) {
  TARVIL_FIELDS(waypoints, recalculatePathOnCreate, calculateVector2Segments, onPositionChange, onSegmentsChanged);
  TARVIL_METHODS(RecalculatePath, SetDistance, SetNormalizedDistance);
}

TARVIL_REFLECT(ConverterVector3ArrayToRelativeVector2Array, Component) {
  TARVIL_FIELDS(rectTransform, onValueChange, testWorldTransform, testTargetTransform);
  TARVIL_METHODS(SetValue, Test);
}

TARVIL_REFLECT(MoveRelative, Component) {
  TARVIL_FIELDS(target, body, savePositionOnCreate);
  TARVIL_METHODS(SavePosition, Move);
}

void PathWithWaypoints::OnCreate() {
  if (recalculatePathOnCreate) RecalculatePath();
}

void PathWithWaypoints::RecalculatePath() {
  if (waypoints.Count() < 2) return;
  // Each entry is the length from the first waypoint: segments of 3 and 4 give 0, 3, 7.
  distances.assign(1, 0);
  for (int i = 1; i < waypoints.Count(); ++i) {
    distances.push_back(distances.back() + glm::distance(PlaceOf(i - 1).position, PlaceOf(i).position));
  }
  totalDistance = distances.back();
}

void PathWithWaypoints::SetDistance(float distance) {
  const std::optional<Place> place = DistanceToPosition(distance);
  if (!place) return;
  onPositionChange.Invoke(place->position);
  if (calculateVector2Segments) onSegmentsChanged.Invoke(BuildVector2Segments(place->position, place->index));
}

std::optional<PathWithWaypoints::Place> PathWithWaypoints::DistanceToPosition(float distance) const {
  constexpr float kShortestSegment = 1e-6f;
  if (waypoints.empty()) return std::nullopt;
  if (distance <= 0) return PlaceOf(0);
  // With both ends handled, the index found below is never the last, so index + 1 exists.
  if (distance >= totalDistance) return PlaceOf(waypoints.Count() - 1);

  const int index = GetNearestIndex(distances, distance);
  const float length = distances.at(index + 1) - distances.at(index);
  // Avoids dividing by almost nothing when two waypoints nearly coincide.
  if (length < kShortestSegment) return PlaceOf(index);
  // With 0, 3, 7 a distance of 5 falls in segment 1, at (5 - 3) / 4 = 0.5 of its length.
  const float share = (distance - distances.at(index)) / length;
  return Place{glm::mix(PlaceOf(index).position, PlaceOf(index + 1).position, share), index};
}

// Returns the part already travelled: the waypoints up to index, then the position itself.
List<Vector3> PathWithWaypoints::BuildVector2Segments(Vector3 position, int index) const {
  auto points = List<Vector3>::Empty();
  if (index < 0) return points;
  for (int i = 0; i <= index; ++i) points.Add(PlaceOf(i).position);
  points.Add(position);
  return points;
}

// Gives the last entry not above the value, so the list must be ascending, as running sums are.
int PathWithWaypoints::GetNearestIndex(std::span<const float> distances, float value) {
  return std::max(static_cast<int>(std::ranges::upper_bound(distances, value) - distances.begin()) - 1, 0);
}

void ConverterVector3ArrayToRelativeVector2Array::SetValue(const List<Vector3>& worldPoints) {
  onValueChange.Invoke(worldPoints.Select([this](Vector3 point) { return ToPanel(point); }));
}

void MoveRelative::OnCreate() {
  if (savePositionOnCreate) SavePosition();
}

void MoveRelative::SavePosition() {
  savedTarget = target->GetPosition();
  savedBody = body->GetPosition();
}

void MoveRelative::Move() {
  // Measured from the saved positions, so repeated calls do not add up: a target going from 10 to
  // 13 takes a body from 5 to 2.
  if (IsEnabled()) body->SetPosition(savedBody - (target->GetPosition() - savedTarget));
}

}  // namespace tarvil::metagame
