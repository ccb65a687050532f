#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/base/time/date_time.h"

// Data assets that turn a value into display text, mostly as a step of a binding chain.

namespace tarvil::ui {

/// A term's key, with pairs of a placeholder and what replaces it.
struct LocalizePack {
  String key;
  List<String> variables;
};

class TextProcessor : public Asset {
 public:
  virtual String Format(const String& text) const = 0;
};

/// Makes a term of a key, and translates it. A term without a translation shows as itself.
class TextProcessorLocalize : public TextProcessor {
 public:
  String Format(const String& key) const override { return Localize(key); }
  String Localize(const String& key) const;
  String Localize(const LocalizePack& pack) const;
  /// `format` filled with the key, whose dashes become underscores.
  String ToTerm(const String& key) const;
  String FormatOnly(const String& key) const { return ToTerm(key); }

  String format = "{0}";
};

class TextProcessorLocalizeInt : public Asset {
 public:
  String Localize(int32_t number) const;

  /// A number format.
  String format = "0";
  Ref<TextProcessorLocalize> localize;
};

/// `format` is a composite format for a text, and a number format, with spaces between groups, for a number.
class TextProcessorFormat : public Asset {
 public:
  String Format(const String& text) const;
  String FormatInt(int32_t number) const { return FormatLong(number); }
  String FormatLong(int64_t number) const;

  String format = "{0}";
};

class StringFormatAsset : public Asset {
 public:
  String Format(const String& text) const;

  String format = "{0}";
};

class ConverterFloatToString : public Asset {
 public:
  String Convert(float number) const;

  String format = "#.##";
};

class ConvertDateTimeToString : public Asset {
 public:
  String Convert(std::optional<DateTime> moment) const;

  String format = "dd.MM.yy";
  String nullString = "...";
};

class ConvertSecondsToTime : public Asset {
 public:
  String Convert(int32_t seconds) const;

  String format = "mm\\:ss";
};

/// Replaces each key by its value, in order, so later pairs see what earlier ones made.
class StringReplaceBlock : public Asset {
 public:
  struct KeyValue {
    String key;
    String value;
  };

  String Replace(String text) const;

  List<KeyValue> replaces;
};

/// Throws `FormatError` for an empty key.
String ReplaceKey(const String& text, const String& key, const String& value);

}  // namespace tarvil::ui
