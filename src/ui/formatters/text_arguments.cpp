/*
 * Builds a text from arguments that arrive separately. An argument component passes its key and
 * value to its target, or drops the value if no target is set. The formatter stores the pair and
 * raises the whole text anew.
 */
#include "ui/formatters/text_arguments.h"

#include "ui/formatters/text_processors.h"

namespace tarvil::ui {

TARVIL_REFLECT(StringFormatterUI, Component) {
  TARVIL_FIELDS(textFormat, onTextChange);
  TARVIL_METHODS(Clear, UpdateText);
}

TARVIL_REFLECT(TextFormatterArgumentUI, Component) {
  TARVIL_FIELDS(stringFormatterUi, key);
  TARVIL_PROPERTIES(Value);
  TARVIL_METHODS(SetValue);
  type.Method<&Self::SetNumber>("SetValue");
}

TARVIL_REFLECT(LocalizationParamsManagerArgument, Component) {
  TARVIL_FIELDS(key, localizationParamsManager);
  TARVIL_METHODS(SetValue);
}

void StringFormatterUI::SetArgument(const String& key, const String& value) {
  parameters[key] = value;
  UpdateText();
}

void StringFormatterUI::Clear() {
  parameters.Clear();
  UpdateText();
}

void StringFormatterUI::UpdateText() {
  // Starting from the untouched textFormat keeps the keys findable: "{a}/{b}" gives "3/{b}" after
  // the first argument and "3/5" after the second. Keys are matched literally, braces included,
  // and must not be empty, or ReplaceKey throws.
  String text = textFormat;
  for (const auto& [key, value] : parameters) text = ReplaceKey(text, key, value);
  onTextChange.Invoke(text);
}

void TextFormatterArgumentUI::SetValue(const String& value) {
  if (stringFormatterUi) stringFormatterUi->SetArgument(key, value);
}

void LocalizationParamsManagerArgument::SetValue(const String& value) {
  if (localizationParamsManager) localizationParamsManager->SetParameter(key, value);
}

}  // namespace tarvil::ui
