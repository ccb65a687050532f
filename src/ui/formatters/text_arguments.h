#pragma once

#include "engine/base/data/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/text/localized_text.h"

// Texts whose parts arrive one by one, each from a binding of its own.

namespace tarvil::ui {

/// Raises `textFormat` with every argument's key replaced by its value.
class StringFormatterUI : public Component {
 public:
  void SetArgument(const String& key, const String& value);
  void Clear();
  void UpdateText();

  String textFormat;
  SignalString onTextChange;

 private:
  OrderedMap<String, String> parameters;
};

class TextFormatterArgumentUI : public Component {
 public:
  void SetValue(const String& value);
  void SetNumber(int32_t value) { SetValue(fmt::to_string(value)); }

  Handle<StringFormatterUI> stringFormatterUi;
  String key;
};

/// Sets one parameter of a localised label. To make the parameter a translation itself, bind a second label's
/// `onLocalized` to `SetValue`.
class LocalizationParamsManagerArgument : public Component {
 public:
  void SetValue(const String& value);

  String key;
  Handle<LocalizedText> localizationParamsManager;
};

}  // namespace tarvil::ui
