/*
 * Builds the number and date conventions of a locale from ICU data as UTF-8 strings, and keeps the
 * current culture in one static that Current reads and SetCurrent replaces.
 */
#include "engine/base/text/culture.h"

#include <memory>

#include <unicode/dcfmtsym.h>
#include <unicode/dtptngen.h>

namespace tarvil::inline engine {
namespace {

Culture& CurrentCulture() {
  static Culture culture;
  return culture;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

}  // namespace

Culture Culture::Of(const std::string& locale) {
  using Symbols = icu::DecimalFormatSymbols;
  const icu::Locale place(locale.c_str());
  UErrorCode status = U_ZERO_ERROR;
  const Symbols symbols(place, status);
  const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
      icu::DateTimePatternGenerator::createInstance(place, status));
  // One status serves both ICU calls above, so a failure in either gives the invariant culture
  // before the pattern generator is used.
  if (U_FAILURE(status)) return {};

  // The game's fonts lack the narrow space by which some locales group digits.
  icu::UnicodeString group = symbols.getSymbol(Symbols::kGroupingSeparatorSymbol);
  // The skeleton "yyyyMMdd" names only the fields of the date; ICU gives them the locale's own
  // order and separators.
  return {.decimalSeparator = ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
          .groupSeparator = ToUtf8(group.findAndReplace(u"\u202F", u"\u00A0")),
          .dateFormat = ToUtf8(patterns->getBestPattern(u"yyyyMMdd", status))};
}

const Culture& Culture::Current() { return CurrentCulture(); }
void Culture::SetCurrent(Culture culture) { CurrentCulture() = std::move(culture); }

}  // namespace tarvil::inline engine
