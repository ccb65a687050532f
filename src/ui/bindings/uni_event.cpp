/*
 * A property's record goes to its bound fields one after another, in the order of `m_Fields`.
 */
#include "ui/bindings/uni_event.h"

namespace tarvil::ui {

TARVIL_REFLECT(UniEventBase) { TARVIL_FIELDS(handler); }
TARVIL_REFLECT(UniEventBoolBi) { TARVIL_FIELDS(value, notValue); }
TARVIL_REFLECT(UniPropertyBase) { TARVIL_FIELDS(m_Fields); }

void UniPropertyBase::Notify(const Value& value) const {
  for (const BindField& field : m_Fields) field.Show(value);
}

}  // namespace tarvil::ui
