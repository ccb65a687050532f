#pragma once

#include "engine/scene/component.h"
#include "ui/bindings/uni_event.h"

namespace tarvil::ui {

/// The base of a view whose whole job is to show the fields of one record, through `m_Delegates`.
/// A derived class registers with `TARVIL_REFLECT(DayView, BindDataSourceUI<DayData>)`.
template <class Data>
class BindDataSourceUI : public Component {
 public:
  Ref<Data> GetSource() const { return m_Delegates.GetValue(); }
  void SetSource(Ref<Data> source) { m_Delegates.SetValue(std::move(source)); }

  static void Describe(TypeBuilder<BindDataSourceUI>& type) {
    using Self = BindDataSourceUI;
    type.template Bases<Component>();
    TARVIL_FIELDS(m_Delegates);
    TARVIL_PROPERTIES(Source);
    TARVIL_METHODS(SetSource);
  }

  UniProperty<Ref<Data>> m_Delegates;
};

/// The base of a view of a record that may be absent. An absent one raises `IsNull` and leaves the rest as it was.
template <class Data>
class AbstractUniPropertyUI : public Component {
 public:
  void SetValue(const Ref<Data>& value) {
    IsNull.Invoke(!value);
    if (value) Prop.Invoke(value);
  }

  static void Describe(TypeBuilder<AbstractUniPropertyUI>& type) {
    using Self = AbstractUniPropertyUI;
    type.template Bases<Component>();
    TARVIL_FIELDS(Prop, IsNull);
    TARVIL_PROPERTIES(Value);
    TARVIL_METHODS(SetValue);
  }

  UniProperty<Ref<Data>> Prop;
  UniEventBoolBi IsNull;
};

}  // namespace tarvil::ui
