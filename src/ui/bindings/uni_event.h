#pragma once

#include <vector>

#include "engine/base/math/math.h"
#include "engine/reflect/reflect.h"
#include "ui/bindings/chain_reader.h"

namespace tarvil::ui {

struct UniEventBase {
  UniAction handler;
};

/// A field through which a component hands a value to the chains that its scene file gives it:
/// `onScore: "ui/formats/number.Format | @Score.text"`. For a record, `T` is its `Ref`.
template <class T>
struct UniEvent : UniEventBase {
  void Invoke(const T& value) const {
    if (!handler.nodes.empty()) handler.Invoke(Value::Of(value));
  }

  static void Describe(TypeBuilder<UniEvent>& type) {
    type.template Bases<UniEventBase>();
    type.template ReadWith<&UniEvent::Read>();
  }

 private:
  static bool Read(UniEvent& event, const Json& json, JsonReader& reader) {
    event.handler = ReadChain(TypeOf<T>(), json, reader);
    return true;
  }
};

using UniEventBool = UniEvent<bool>;
using UniEventInt = UniEvent<int32_t>;
using UniEventLong = UniEvent<int64_t>;
using UniEventFloat = UniEvent<float>;
using UniEventString = UniEvent<String>;
using UniEventVector2 = UniEvent<Vector2>;
using UniEventVector3 = UniEvent<Vector3>;

/// Raises a flag and then its opposite.
struct UniEventBoolBi {
  void Invoke(bool flag) const {
    value.Invoke(flag);
    notValue.Invoke(!flag);
  }

  UniEventBool value;
  UniEventBool notValue;
};

struct UniPropertyBase {
  std::vector<BindField> m_Fields;

 protected:
  void Notify(const Value& value) const;
};

/// A field that holds a record and hands its members to the chains that the scene file gives it:
/// `Prop: {nickname: "@Name.text", clan.name: "@Clan.text"}`. An absent record changes no view.
template <class T>
class UniProperty : public UniPropertyBase {
 public:
  const T& GetValue() const { return held; }
  void SetValue(T value) {
    held = std::move(value);
    if (!m_Fields.empty()) Notify(Value::Of(held));
  }
  void Invoke(T value) { SetValue(std::move(value)); }

  static void Describe(TypeBuilder<UniProperty>& type) {
    type.template Bases<UniPropertyBase>();
    type.template ReadWith<&UniProperty::Read>();
  }

 private:
  static bool Read(UniProperty& property, const Json& json, JsonReader& reader) {
    property.m_Fields = ReadBindFields(TypeOf<T>(), json, reader);
    return true;
  }

  T held{};
};

}  // namespace tarvil::ui
