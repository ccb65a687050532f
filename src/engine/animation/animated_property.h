#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace tarvil::inline engine {

class Member;

/// A property of a live object or component, or one part of it, read and written as up to four numbers.
class AnimatedProperty {
 public:
  /// `path` is written as `AnimationTrack::property` is.
  static std::optional<AnimatedProperty> Find(SceneObject& object, std::string_view path);
  /// Whether any class has such a property, of a type that keys can be written for.
  static bool CanBeKeyed(std::string_view path);

  // These do nothing once the target is destroyed.
  Vector4 Get() const;
  void Set(Vector4 value) const;

  /// For a rotation, along the shorter way.
  Vector4 Blend(Vector4 from, Vector4 to, float share) const;

  bool operator==(const AnimatedProperty&) const = default;

 private:
  static constexpr int kWhole = -1;
  struct Path;

  static std::optional<AnimatedProperty> FindOn(Object& candidate, const Path& path);
  Vector4 GetWhole() const;

  Handle<Object> target;
  const Type* targetType = nullptr;
  void* targetAddress = nullptr;
  /// Null for an object's active flag.
  const Member* member = nullptr;
  int part = kWhole;
};

}  // namespace tarvil::inline engine
