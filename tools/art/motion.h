#pragma once

#include "art/model.h"

namespace tarvil::art {

/// Poses a model and bakes its clips, keeping the limbs named under the recipe's `reach` on their targets.
class Poser {
 public:
  Poser(const Model& model, const Value& recipe);

  /// The rest pose changed by each of `layers` in turn.
  Pose MakePose(const std::vector<Value>& layers) const;
  Clip MakeClip(const Value& clip) const;

 private:
  /// Two bones that hang along their -y, and the end that takes the target's place and rotation.
  struct Limb {
    int upper;
    int lower;
    int end;
    int target;
    /// Where the joint points, in the space of the upper bone's parent.
    Vector3 bend;
  };

  Pose Layered(const std::vector<Value>& layers) const;
  void Edit(Pose& pose, int node, const Value& edit) const;
  Pose WithLimbsOnTargets(Pose pose) const;
  Vector3 Position(const Pose& pose, int node) const;
  Quaternion Rotation(const Pose& pose, int node) const;
  void SetRotation(Pose& pose, int node, Quaternion rotation) const;

  const Model& model;
  std::vector<Limb> limbs;
};

}  // namespace tarvil::art
