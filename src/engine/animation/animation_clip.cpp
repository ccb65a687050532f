/*
 * Builds animation clips from two sources, JSON documents and the channels of a .glb model, and
 * evaluates them at a given time. The JSON readers nest: a clip reads its tracks, and a track its
 * keys, each checked or completed once its members are in. Evaluation relies on what reading
 * enforces, that keys are in order of time. Model tracks are built directly and skip the JSON
 * checks.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/assets/asset_library.h"
#include "engine/async/tween.h"
#include "engine/base/math/color.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/reflect.h"
#include "engine/render/model.h"

namespace tarvil::inline engine {
namespace {

float Shape(Easing ease, float share) {
  switch (ease) {
    case Easing::In:
      return Eased(Ease::InQuad, share);
    case Easing::Out:
      return Eased(Ease::OutQuad, share);
    case Easing::InOut:
      return Eased(Ease::InOutQuad, share);
    case Easing::Step:
      // A share of 0 holds the earlier key's value until the next key is reached.
      return 0;
    default:
      return share;
  }
}

// The JSON form picks the type: a bool, text as a color, or a list by its length. Whatever is left
// goes to the Vector4 reader.
Vector4 ReadKeyValue(const Json& json, JsonReader& reader) {
  if (json.IsBool()) return Vector4(json.AsBool());
  if (json.IsText()) {
    const auto color = reader.Read<Color>(json);
    return {color.r, color.g, color.b, color.a};
  }
  if (json.Items().size() == 2) return {reader.Read<Vector2>(json), 0, 0};
  if (json.Items().size() == 3) return {reader.Read<Vector3>(json), 0};
  return reader.Read<Vector4>(json);
}

bool ReadKey(AnimationKey& key, const Json& json, JsonReader& reader) {
  if (json.Items().size() != 2) throw DocumentError(json, "expected a key as [seconds, value]");
  key = {reader.Read<float>(json.Items()[0]), ReadKeyValue(json.Items()[1], reader)};
  return true;
}

bool ReadTrack(AnimationTrack& track, const Json& json, JsonReader& reader) {
  if (!json.IsObject()) return false;
  reader.ReadMembers(ViewOf(track), json);
  // Equal times pass this check and make a jump: with keys at 0, 1, 1 and 2, the value blends
  // toward the first key at 1, then continues from the second.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationKey::time)) {
    throw DocumentError(json, "a track needs keys, in the order of their times");
  }
  if (!AnimatedProperty::CanBeKeyed(track.property)) {
    throw DocumentError(json, fmt::format("no object or component has a property {} to animate", track.property));
  }
  // The keys already hold plain numbers by now, so only the JSON still shows that a value was a
  // bool. The checks above ensure that there is a first key. A flag has nothing between its
  // values, so this overrides any ease the track was given.
  const bool isFlag = json["keys"].Items().front().Items().back().IsBool();
  if (isFlag) track.ease = Easing::Step;
  return true;
}

bool ReadClip(AnimationClip& clip, const Json& json, JsonReader& reader) {
  if (!json.IsObject()) return false;
  reader.ReadMembers(ViewOf(clip), json);
  for (AnimationTrack& track : clip.tracks) {
    // The track's own ease wins over the clip's, and one set for a flag also stays.
    track.ease = track.ease.value_or(clip.ease);
    // The length only grows: a stated 2 with a last key at 3 becomes 3, while a stated 5 stays,
    // leaving a hold at the end.
    if (!track.keys.empty()) clip.length = std::max(clip.length, track.keys.back().time);
  }
  for (const AnimationEvent& event : clip.events) clip.length = std::max(clip.length, event.time);
  return true;
}

const char* PropertyName(Model::Channel::Property property) {
  if (property == Model::Channel::Property::Position) return "localPosition";
  return property == Model::Channel::Property::Rotation ? "localRotation" : "localScale";
}

AnimationTrack ToTrack(const Model& model, const Model::Channel& channel) {
  AnimationTrack track{.object = model.nodes.at(channel.node).name,
                       .property = PropertyName(channel.property),
                       .ease = channel.stepped ? Easing::Step : Easing::Linear,
                       .isOptional = true};
  const bool isRotation = channel.property == Model::Channel::Property::Rotation;
  for (size_t i = 0; i < channel.times.size(); ++i) {
    Vector4 value = channel.values.at(i);
    // Of a rotation's two forms, the one nearer to the key before blends along the shorter way.
    if (isRotation && i > 0 && glm::dot(value, track.keys.back().value) < 0) value = -value;
    // The value is kept after any flip, so the next key is compared with the flipped form and the
    // whole chain stays on one side.
    track.keys.push_back({channel.times[i], value});
  }
  return track;
}

Ref<Asset> LoadModelClip(const AssetRequest& request) {
  // A clip is addressed as a named part of the model, so a request without a part, or with an
  // unknown one, gives null.
  if (request.part.empty()) return nullptr;
  const auto model = AssetLibrary::Get().Load(request.entry, TypeOf<Model>()).As<Model>();
  const Model::Clip* source = model->FindClip(request.part);
  if (!source) return nullptr;

  const auto clip = MakeRef<AnimationClip>();
  clip->length = source->duration;
  for (const Model::Channel& channel : source->channels) clip->tracks.push_back(ToTrack(*model, channel));
  return clip;
}

const AssetLoader kModelClipLoader(".glb", TypeOf<AnimationClip>(), LoadModelClip);

}  // namespace

TARVIL_ENUM(Easing, Linear, In, Out, InOut, Step)
TARVIL_REFLECT(AnimationKey) { type.ReadWith<ReadKey>(); }
TARVIL_REFLECT(AnimationEvent) { TARVIL_FIELDS(time, call); }

TARVIL_REFLECT(AnimationTrack) {
  // isOptional is not listed, so it isn't among the fields read from a document.
  TARVIL_FIELDS(object, property, keys, ease);
  type.ReadWith<ReadTrack>();
}

TARVIL_REFLECT(AnimationClip, Asset) {
  TARVIL_FIELDS(tracks, events, length, loop, ease);
  type.ReadWith<ReadClip>();
}

Vector4 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return {};
  // This finds the first key later than the time, so a key exactly at the time counts as passed.
  // Before the first key its value holds, and after the last key that one's does. With linear keys
  // of 0 at 0 s and 10 at 2 s, time 0.5 gives a share of 0.25 and a value of 2.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
  if (next == keys.begin()) return next->value;
  const AnimationKey& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Shape(ease.value_or(Easing::Linear), InverseLerp(last.time, next->time, time)));
}

float AnimationClip::LocalTime(float time, bool looping) const {
  // With a length of 2, time 5 becomes 1 when looping and 2 otherwise. A clip of zero length can't
  // be repeated, so it takes the second form.
  return looping && length > 0 ? Repeat(time, length) : std::min(time, length);
}

}  // namespace tarvil::inline engine
