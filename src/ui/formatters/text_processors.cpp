/*
 * Turns keys, numbers, dates and durations into display text, shaped by the fields of each asset.
 * The localising path makes a term of a key, looks it up and may then fill in placeholders. The
 * int variant writes its number as text and sends it down the same path, while the plain
 * formatters apply their format directly. The calls are const and keep nothing between them.
 */
#include "ui/formatters/text_processors.h"

#include "core/localization/localization.h"
#include "engine/base/text/format.h"
#include "engine/base/text/text.h"
#include "engine/reflect/reflect.h"

namespace tarvil::ui {

TARVIL_REFLECT(LocalizePack) { TARVIL_FIELDS(key, variables); }
TARVIL_REFLECT(TextProcessor, Asset) { TARVIL_METHODS(Format); }

TARVIL_REFLECT(TextProcessorLocalize, TextProcessor) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(ToTerm, FormatOnly);
  // Localize is overloaded, so each version has to be picked by its parameter before its address
  // can be taken.
  type.Method<Overload<const String&>(&Self::Localize)>("Localize");
  type.Method<Overload<const LocalizePack&>(&Self::Localize)>("Localize");
}

TARVIL_REFLECT(TextProcessorLocalizeInt, Asset) {
  TARVIL_FIELDS(format, localize);
  TARVIL_METHODS(Localize);
}

TARVIL_REFLECT(TextProcessorFormat, Asset) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(Format, FormatInt, FormatLong);
  type.Method<&Self::FormatInt>("Format");
  type.Method<&Self::FormatLong>("Format");
}

TARVIL_REFLECT(StringFormatAsset, Asset) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(Format);
}

TARVIL_REFLECT(ConverterFloatToString, Asset) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(Convert);
}

TARVIL_REFLECT(ConvertDateTimeToString, Asset) {
  TARVIL_FIELDS(format, nullString);
  TARVIL_METHODS(Convert);
}

TARVIL_REFLECT(ConvertSecondsToTime, Asset) {
  TARVIL_FIELDS(format);
  TARVIL_METHODS(Convert);
}

TARVIL_REFLECT(StringReplaceBlock::KeyValue) { TARVIL_FIELDS(key, value); }
TARVIL_REFLECT(StringReplaceBlock, Asset) {
  TARVIL_FIELDS(replaces);
  TARVIL_METHODS(Replace);
}

String ReplaceKey(const String& text, const String& key, const String& value) {
  if (key.empty()) throw FormatError("The key to replace is empty.");
  return Replace(text, key, value);
}

String TextProcessorLocalize::Localize(const String& key) const { return Localization::Get(ToTerm(key)); }

String TextProcessorLocalize::Localize(const LocalizePack& pack) const {
  String text = Localize(pack.key);
  // Pairs lie at 0 and 1, 2 and 3, and so on. With five entries i takes 1 and 3, and the fifth, a
  // key without a value, is ignored.
  for (int i = 1; i < pack.variables.Count(); i += 2) text = ReplaceKey(text, pack.variables[i - 1], pack.variables[i]);
  return text;
}

// With the format "Items/{0}" the key "red-hat" becomes "Items/red_hat". The namespace is spelled
// out because the member Format hides the free function.
String TextProcessorLocalize::ToTerm(const String& key) const { return engine::Format(format, Replace(key, "-", "_")); }

// The text of the number serves as a key: with a localizer format of "Rank/{0}", 7 becomes the
// term "Rank/7".
String TextProcessorLocalizeInt::Localize(int32_t number) const { return localize->Format(ToText(number, format)); }

String TextProcessorFormat::Format(const String& text) const { return FormatInvariant(format, text); }

String TextProcessorFormat::FormatLong(int64_t number) const { return ToText(number, format, {.groupSeparator = " "}); }

String StringFormatAsset::Format(const String& text) const { return engine::Format(format, text); }

String ConverterFloatToString::Convert(float number) const { return ToText(number, format); }

String ConvertDateTimeToString::Convert(std::optional<DateTime> moment) const {
  return moment ? ToText(*moment, format) : nullString;
}

// With the default format 75 gives "01:15".
String ConvertSecondsToTime::Convert(int32_t seconds) const { return ToText(TimeSpan::FromSeconds(seconds), format); }

String StringReplaceBlock::Replace(String text) const {
  // A null text stays null, and no key is looked at.
  if (text.IsNull()) return text;
  for (const auto& [key, value] : replaces) text = ReplaceKey(text, key, value);
  return text;
}

}  // namespace tarvil::ui
