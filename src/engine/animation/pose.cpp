/*
 * Applies clips to the properties of one tree of objects. `Bind` resolves a clip's tracks to
 * channels once and remembers them, and clips that drive the same property share its channel. That
 * sharing lets `Blend` fade from one clip to the next, or back to the value from before. The
 * bindings hold plain pointers to channels, so `channels` may only grow at its ends.
 */
#include "engine/animation/pose.h"

#include "engine/base/core/log.h"

namespace tarvil::inline engine {
namespace {

// "Arm/Hand" looks for "Arm" anywhere below the root, and then for "Hand" from there.
Handle<SceneObject> FindTarget(SceneObject& root, std::string_view path) {
  if (path.empty()) return &root;
  const size_t slash = path.find('/');
  const Handle<SceneObject> first = root.FindInTree(path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

void Pose::Show(SceneObject& root, const Ref<AnimationClip>& clip, float time) {
  const BoundClip& bound = Bind(root, clip);
  for (size_t i = 0; i < bound.channels.size(); ++i) {
    if (const Channel* channel = bound.channels[i]) channel->property.Set(bound.clip->tracks.at(i).Evaluate(time));
  }
}

void Pose::Freeze() {
  // `shown` is the last blended value, so freezing halfway through a fade keeps the halfway pose.
  for (Channel& channel : channels) channel.frozen = channel.shown;
}

void Pose::Blend(SceneObject& root, const Ref<AnimationClip>& clip, float time, float share) {
  if (clip) {
    const BoundClip& bound = Bind(root, clip);
    for (size_t i = 0; i < bound.channels.size(); ++i) {
      if (Channel* channel = bound.channels[i]) channel->wanted = clip->tracks.at(i).Evaluate(time);
    }
  }
  // By index, since `Set` may run code that adds channels: that invalidates a deque's iterators,
  // but not references to its elements.
  for (size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[i];
    // Taken out as it is read, so that the next clip does not inherit a value from this one.
    const std::optional<Vector4> wanted = std::exchange(channel.wanted, std::nullopt);
    // A property that is back at rest is no longer written, which leaves other code free to change
    // it.
    if (!wanted && channel.isAtRest && !channel.isHeld) continue;
    // Only a full share counts as rest; before that the way back is still under way.
    channel.isAtRest = !wanted && share >= 1;
    channel.shown = channel.property.Blend(channel.frozen, wanted.value_or(channel.rest), share);
    channel.property.Set(channel.shown);
  }
}

void Pose::HoldRotation(SceneObject& object) { FindChannel(object, "localRotation")->isHeld = true; }

const Pose::BoundClip& Pose::Bind(SceneObject& root, const Ref<AnimationClip>& clip) {
  // Known by the clip alone, so one pose must serve one root. It also means that a missing target
  // is looked for, and warned about, only once.
  const auto known = std::ranges::find(boundClips, clip, &BoundClip::clip);
  if (known != boundClips.end()) return *known;

  BoundClip bound{clip};
  for (const AnimationTrack& track : clip->tracks) {
    const Handle<SceneObject> object = FindTarget(root, track.object);
    // The null keeps `channels` in step with `tracks`, which are read by the same index.
    bound.channels.push_back(object ? FindChannel(*object, track.property) : nullptr);
    if (bound.channels.back() || track.isOptional) continue;
    Log::Warning("A clip on {} finds no {} of '{}'", root.GetPath(), track.property, track.object);
  }
  return boundClips.emplace_back(std::move(bound));
}

Pose::Channel* Pose::FindChannel(SceneObject& object, std::string_view path) {
  const auto property = AnimatedProperty::Find(object, path);
  if (!property) return nullptr;
  const auto known = std::ranges::find(channels, *property, &Channel::property);
  if (known != channels.end()) return &*known;
  // The first lookup fixes the rest value, so it has to happen before a clip writes the property.
  const Vector4 value = property->Get();
  return &channels.emplace_back(Channel{.property = *property, .rest = value, .frozen = value, .shown = value});
}

}  // namespace tarvil::inline engine
