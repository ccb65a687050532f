/*
 * Turns layers of edits into whole poses, and keys into clips with baked frames. A pose starts as
 * the model's rest pose, takes its edits in order and only then has its limbs bent to their
 * targets. Between keys, the poses from before that bending are blended and the limbs solved anew,
 * so that their ends follow the targets in the added frames too. The poser refers to the model,
 * which must outlive it.
 */
#include "art/motion.h"

namespace tarvil::art {
namespace {

constexpr float kFramesPerSecond = 15;
constexpr int kMostFramesBetweenKeys = 6;

Pose Blend(Pose from, const Pose& to, float share) {
  for (std::size_t node = 0; node < from.size(); ++node) {
    from[node] = {Lerp(from[node].position, to[node].position, share),
                  glm::slerp(from[node].rotation, to[node].rotation, share),
                  Lerp(from[node].scale, to[node].scale, share)};
  }
  return from;
}

/// Turns a bone's -y along `direction`, with its x on the joint's hinge.
Quaternion BoneRotation(Vector3 direction, Vector3 hinge) {
  // The matrix columns are where x, y and z end up. They form a rotation only if the hinge has
  // length 1 and is square to the direction.
  const Vector3 up = -glm::normalize(direction);
  return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
}

}  // namespace

Poser::Poser(const Model& model, const Value& recipe) : model(model) {
  for (const auto& limb : recipe.Items("reach")) {
    limb.AllowOnly("end target bend");
    const int end = model.NodeIndex(limb["end"].Text(), limb);
    // The limb's bones are found by climbing from its end, so only the end is named in the recipe.
    const int lower = model.nodes[end].parent;
    if (lower < 0 || model.nodes[lower].parent < 0) limb.Fail("a limb's end needs two bones above it");
    limbs.push_back(
        {model.nodes[lower].parent, lower, end, model.NodeIndex(limb["target"].Text(), limb), limb["bend"].Triple()});
  }
}

Pose Poser::MakePose(const std::vector<Value>& layers) const { return WithLimbsOnTargets(Layered(layers)); }

Clip Poser::MakeClip(const Value& recipe) const {
  recipe.AllowOnly("name pose keys each repeat with if");
  Clip clip{recipe["name"].Text()};
  Pose previous;
  for (const auto& key : recipe["keys"].Items()) {
    const float time = key[0].Number();
    // The clip's own layers come first, so a key's edits act on top of them.
    auto layers = recipe.Items("pose");
    std::ranges::copy(key.Items() | std::views::drop(1), std::back_inserter(layers));
    const Pose pose = Layered(layers);

    if (!clip.times.empty()) {
      const float start = clip.times.back();
      if (time <= start) key.Fail("keys must be in order of time");
      // A gap of 0.3 seconds gives 4 steps and so 3 frames between the keys; a gap of 1 second is
      // held to 6 steps and 5 frames.
      const int steps = std::min(static_cast<int>((time - start) * kFramesPerSecond), kMostFramesBetweenKeys);
      for (int step = 1; step < steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        clip.times.push_back(Lerp(start, time, share));
        // Time advances evenly while the pose eases in and out: a quarter of the way through, the
        // blend is at about 0.16.
        clip.frames.push_back(WithLimbsOnTargets(Blend(previous, pose, glm::smoothstep(0.0f, 1.0f, share))));
      }
    }
    clip.times.push_back(time);
    clip.frames.push_back(WithLimbsOnTargets(pose));
    previous = pose;
  }
  if (clip.times.size() < 2) recipe.Fail("a clip needs two keys or more");
  return clip;
}

Pose Poser::Layered(const std::vector<Value>& layers) const {
  Pose pose = model.rest;
  for (const auto& layer : layers) {
    for (const auto& [name, edit] : layer.Entries()) Edit(pose, model.NodeIndex(name, edit), edit);
  }
  return pose;
}

void Poser::Edit(Pose& pose, int node, const Value& edit) const {
  edit.AllowOnly("at turn move spin slide scale");
  Placement& local = pose[node];
  // `at` and `move` are in the model's space and are brought into the parent's, while `slide` is
  // added there directly.
  if (edit.Find("at") || edit.Find("move")) {
    const Vector3 position = edit.Triple("at", Position(pose, node)) + edit.Triple("move", Vector3(0));
    local.position = glm::inverse(model.ToModel(model.nodes[node].parent, pose)) * Vector4(position, 1);
  }
  local.position += edit.Triple("slide", Vector3(0));
  if (const auto turn = edit.Find("turn")) SetRotation(pose, node, FromEuler(turn->Triple()));
  // Multiplied from the left, so the spin goes about the model's axes and adds to a `turn` in the
  // same edit.
  if (const auto spin = edit.Find("spin")) SetRotation(pose, node, FromEuler(spin->Triple()) * Rotation(pose, node));
  local.scale = edit.Triple("scale", local.scale);
}

Pose Poser::WithLimbsOnTargets(Pose pose) const {
  for (const auto& limb : limbs) {
    const Vector3 root = Position(pose, limb.upper);
    const Vector3 toTarget = Position(pose, limb.target) - root;
    const float upper = glm::length(pose[limb.lower].position);
    const float lower = glm::length(pose[limb.end].position);
    // A target out of reach leaves the limb straight, pointing at it, with the end short of it.
    const float distance = std::min(glm::length(toTarget), upper + lower);
    const Vector3 direction = glm::normalize(toTarget);
    const Vector3 hinge =
        glm::normalize(glm::cross(direction, Rotation(pose, model.nodes[limb.upper].parent) * limb.bend));

    // The law of cosines gives how far along the line to the target the joint lies. Bones of 3 and
    // 4 with a distance of 5 give 1.8 along and 2.4 aside. The bound at zero keeps rounding from
    // putting a negative number under the root.
    const float along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
    const Vector3 joint = direction * along + glm::cross(hinge, direction) * aside;
    // Upper, lower, end: each local rotation is worked out from the parent's current one, so the
    // parent must be settled first.
    SetRotation(pose, limb.upper, BoneRotation(joint, hinge));
    SetRotation(pose, limb.lower, BoneRotation(direction * distance - joint, hinge));
    SetRotation(pose, limb.end, Rotation(pose, limb.target));
  }
  return pose;
}

Vector3 Poser::Position(const Pose& pose, int node) const { return model.ToModel(node, pose)[3]; }

Quaternion Poser::Rotation(const Pose& pose, int node) const {
  return node < 0 ? Quaternion(1, 0, 0, 0) : Rotation(pose, model.nodes[node].parent) * pose[node].rotation;
}

void Poser::SetRotation(Pose& pose, int node, Quaternion rotation) const {
  pose[node].rotation = glm::normalize(glm::inverse(Rotation(pose, model.nodes[node].parent)) * rotation);
}

}  // namespace tarvil::art
