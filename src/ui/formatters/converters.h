/*
 * Declares small components that sit between a source of values and the signals bound to them. The
 * converters react to SetValue, while the last component reacts to being enabled and disabled.
 * Their fields are settings and signals, with no record of earlier values.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

// Components that pass a value on to a signal in another form, each time they are given one.

namespace tarvil::ui {

class ConverterDateTimeToString : public Component {
 public:
  void SetValue(DateTime value);

  String format = "dd.MM.yy";
  SignalString onChange;
};

class ConverterFloatToSignalString : public Component {
 public:
  void SetValue(float value);

  String format = "#.##";
  SignalString onChange;
};

class ConverterIntToSignalBool : public Component {
 public:
  // Zero and negative numbers give false, so 3 is true while 0 and -1 are not.
  void SetValue(int32_t value) { onChange.Invoke(value > 0); }

  SignalBool onChange;
};

class ConverterIntToSignalString : public Component {
 public:
  // Widening to 64 bits loses nothing, so both inputs can share one conversion.
  void SetValue(int32_t value) { SetLong(value); }
  void SetLong(int64_t value) { onChange.Invoke(fmt::to_string(value)); }

  SignalString onChange;
};

class ConverterSignalBoolToSignals : public Component {
 public:
  void SetValue(bool value);

  Signal<> onTrue;
  Signal<> onFalse;
  SignalBool onValueChanged;
  SignalBool onValueChangedInverse;
};

/// The result stays inside its range.
class MapFloatToRange : public Component {
 public:
  void SetValue(float value);

  float inputMinRange = 0;
  float inputMaxRange = 1;
  float minRange = 0;
  float maxRange = 100;
  SignalFloat onValueChange;
};

// The arguments are fixed, so one bool listener bound to both signals follows the object's state.
class EnableObjectEvent : public Component {
 public:
  SignalBool OnShownEvent;
  SignalBool OnHiddenEvent;

 private:
  void OnEnable() override { OnShownEvent.Invoke(true); }
  void OnDisable() override { OnHiddenEvent.Invoke(false); }
};

}  // namespace tarvil::ui
