#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::inline core {

// Aids for whoever lays out a scene. Players see nothing of them.

class ButtonPressFromEditor : public Component {
 public:
  void OnPressButton() { eventSend.Invoke(); }

  Signal<> eventSend;
};

/// Copies its object's positions into its fields, to be looked at.
class ShowLocalAndWorldPosition : public Component {
 public:
  Vector3 local{0};
  Vector3 world{0};

 private:
  void OnUpdate() override;
};

/// Marks a point.
class GizmoPoint : public Component {
 public:
  float sizePoint = 1;
  bool isEnable = true;
};

/// Notes how far a set of objects stands from their root.
class ObjectOffseter : public Component {
 public:
  Handle<SceneObject> root;
  Vector3 offsetValue{0};
  List<Handle<SceneObject>> objects;
};

}  // namespace tarvil::inline core
