#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/core/event.h"
#include "engine/base/math/color.h"
#include "engine/base/time/date_time.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"

namespace tarvil::inline engine {

class Sprite;

/// One listener that a scene file gave a signal: a member of an object, and perhaps a constant to give it.
struct SignalBinding {
  Handle<Object> target;
  const Member* member = nullptr;
  Value constant;
};

class SignalBase {
 public:
  std::vector<SignalBinding> bindings;

 protected:
  void RunBindings(const Value& raised) const;
};

/// Reads a signal's bindings; only a scene reader can. `argument` is null for a signal without one.
bool ReadSignalBindings(SignalBase& signal, const Type* argument, const Json& json, JsonReader& reader);

/// An event, with one argument or none, that a scene file can bind: `onAnyGifts: ["@Take.SetActive"]`.
/// A raise calls the bindings in order, then those who subscribed in code.
template <class... Argument>
class Signal : public SignalBase, public Event<Argument...> {
  static_assert(sizeof...(Argument) <= 1);

 public:
  void Invoke(const Argument&... value) const {
    if (!bindings.empty()) RunBindings(Value(Value::Of(value)...));
    Event<Argument...>::Invoke(value...);
  }

  static void Describe(TypeBuilder<Signal>& type) {
    type.template Bases<SignalBase>();
    type.template ReadWith<&Signal::Read>();
  }

 private:
  static bool Read(Signal& signal, const Json& json, JsonReader& reader) {
    const Type* argument = nullptr;
    ((argument = &TypeOf<Argument>()), ...);
    return ReadSignalBindings(signal, argument, json, reader);
  }
};

using SignalBool = Signal<bool>;
using SignalInt = Signal<int32_t>;
using SignalLong = Signal<int64_t>;
using SignalFloat = Signal<float>;
using SignalString = Signal<String>;
using SignalColor = Signal<Color>;
using SignalVector2 = Signal<Vector2>;
using SignalVector3 = Signal<Vector3>;
using SignalDateTime = Signal<DateTime>;
using SignalTimeSpan = Signal<TimeSpan>;
using SignalSceneObject = Signal<Handle<SceneObject>>;
using SignalTransform = SignalSceneObject;
using SignalSprite = Signal<Ref<Sprite>>;

}  // namespace tarvil::inline engine
