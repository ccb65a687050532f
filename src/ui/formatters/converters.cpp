/*
 * Registers the converters for reflection and defines their longer setters. A value enters through
 * SetValue, changes form and leaves through the component's signals within the same call. Nothing
 * is remembered, so an equal value is passed on again.
 */
#include "ui/formatters/converters.h"

#include "engine/base/text/format.h"

namespace tarvil::ui {
namespace {

// Gives a converter its common input, so the registrations that call this list just what is their
// own.
template <class Self>
void AddValueInput(TypeBuilder<Self>& type) {
  TARVIL_PROPERTIES(Value);
  TARVIL_METHODS(SetValue);
}

}  // namespace

TARVIL_REFLECT(ConverterDateTimeToString, Component) {
  TARVIL_FIELDS(format, onChange);
  AddValueInput(type);
}

TARVIL_REFLECT(ConverterFloatToSignalString, Component) {
  TARVIL_FIELDS(format, onChange);
  AddValueInput(type);
}

TARVIL_REFLECT(ConverterIntToSignalBool, Component) {
  TARVIL_FIELDS(onChange);
  AddValueInput(type);
}

TARVIL_REFLECT(ConverterIntToSignalString, Component) {
  TARVIL_FIELDS(onChange);
  AddValueInput(type);
  type.Method<&Self::SetLong>("SetValue");
}

TARVIL_REFLECT(ConverterSignalBoolToSignals, Component) {
  TARVIL_FIELDS(onTrue, onFalse, onValueChanged, onValueChangedInverse);
  AddValueInput(type);
}

TARVIL_REFLECT(MapFloatToRange, Component) {
  TARVIL_FIELDS(inputMinRange, inputMaxRange, minRange, maxRange, onValueChange);
  AddValueInput(type);
}

TARVIL_REFLECT(EnableObjectEvent, Component) { TARVIL_FIELDS(OnShownEvent, OnHiddenEvent); }

void ConverterDateTimeToString::SetValue(DateTime value) { onChange.Invoke(ToText(value, format)); }

void ConverterFloatToSignalString::SetValue(float value) { onChange.Invoke(ToText(value, format)); }

void ConverterSignalBoolToSignals::SetValue(bool value) {
  (value ? onTrue : onFalse).Invoke();
  // For true the order is onTrue, onValueChanged with true, then the inverse with false.
  onValueChanged.Invoke(value);
  onValueChangedInverse.Invoke(!value);
}

void MapFloatToRange::SetValue(float value) {
  // With the default ranges 0.25 gives 25. Swapped output limits make a falling scale.
  onValueChange.Invoke(Lerp(minRange, maxRange, InverseLerp(inputMinRange, inputMaxRange, value)));
}

}  // namespace tarvil::ui
