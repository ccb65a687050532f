/*
 * Turns numbers into text and back. Finite numbers that need a format become a Decimal, and
 * StandardFormat::Parse decides whether the format is a letter with digits or a picture; either
 * way a Picture rounds the Decimal and writes it with the culture's separators. Infinities, NaN,
 * hexadecimal and the round-trip form of reals skip the Decimal. Parsing trims the text and
 * accepts it only as a whole, whatever the current culture.
 */
#include "engine/base/text/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/core/errors.h"
#include "engine/base/text/text.h"

namespace tarvil::inline engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

/// A number as decimal digits, so that it rounds as it reads: 2.675 to 2.68, although the nearest double is smaller.
struct Decimal {
  bool negative = false;
  /// Without zeros at either end; empty for zero.
  std::string digits;
  /// How many places lie before the point.
  int point = 0;

  static Decimal Of(int64_t number) {
    // Dropping the minus from the text avoids negating the smallest int64_t, which has no positive
    // counterpart.
    Decimal result{number < 0, fmt::to_string(number).substr(number < 0 ? 1 : 0)};
    // Taken before the zeros go: 1200 becomes digits "12" with point 4.
    result.point = result.Count();
    result.DropTrailingZeros();
    return result;
  }

  static Decimal Of(double number, int significantDigits) {
    // Scientific notation fixes the count of significant digits: 2.675 with 4 of them gives
    // "2.675e+00", so digits "2675" and point 1.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const size_t exponent = text.find('e');
    Decimal result{number < 0, Replace(text.substr(0, exponent), ".", ""), std::stoi(text.substr(exponent + 1)) + 1};
    result.DropTrailingZeros();
    return result;
  }

  int Count() const { return static_cast<int>(digits.size()); }
  // Places outside the digits read as zero, which gives Places its padding and makes Rounded round
  // down there.
  char At(int place) const { return place >= 0 && place < Count() ? digits[place] : '0'; }
  std::string Sign() const { return negative ? "-" : ""; }

  Decimal Percent() const { return {negative, digits, digits.empty() ? 0 : point + 2}; }

  // Cuts after `decimals` places and carries if the next digit is 5 or more. For 2.675 and 2
  // decimals it keeps "267", and the 5 after that makes "268" with point 1. For 0.005 it keeps no
  // digit, and the carry gives "1" with point -1, which is 0.01.
  Decimal Rounded(int decimals) const {
    const int kept = point + decimals;
    Decimal result{negative, digits.substr(0, std::max(kept, 0)), point};
    if (At(kept) >= '5') result.AddOneInLastPlace();
    result.DropTrailingZeros();
    return result;
  }

  // Starts before the first digit when padding is needed: 7 with 3 digits reads places -2 to 0,
  // "007". With `minDigits` 0, 0.5 has no whole digit.
  std::string Whole(int minDigits) const { return Places(std::min(0, point - minDigits), point); }
  std::string Fraction(int minDigits) const { return Places(point, std::max(Count(), point + minDigits)); }

 private:
  std::string Places(int begin, int end) const {
    std::string text;
    for (int place = begin; place < end; ++place) text += At(place);
    return text;
  }

  // Trailing nines fall away as the carry passes through them. If no digit is left, the carry
  // becomes a new first digit: "99" with point 1 turns into "1" with point 2.
  void AddOneInLastPlace() {
    while (digits.ends_with('9')) digits.pop_back();
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }

  void DropTrailingZeros() {
    while (digits.ends_with('0')) digits.pop_back();
    if (digits.empty()) *this = {};
  }
};

/// One section of a picture format, such as "#,0.00 km".
class Picture {
 public:
  Picture(int minWhole, int minDecimals, int maxDecimals, bool grouped)
      : minWhole(minWhole), minDecimals(minDecimals), maxDecimals(maxDecimals), grouped(grouped) {}

  /// The sections of a format: for any number, then optionally for negative numbers and for zero.
  static std::vector<Picture> Parse(std::string_view format) {
    std::vector<Picture> sections{Picture()};
    for (size_t at = 0; at < format.size(); ++at) {
      const char symbol = format[at];
      if (symbol == ';') {
        sections.push_back(Picture());
      } else if (symbol == '\\') {
        sections.back().AddText(format.substr(++at, 1));
      } else if (symbol == '\'' || symbol == '"') {
        const size_t end = std::min(format.find(symbol, at + 1), format.size());
        sections.back().AddText(format.substr(at + 1, end - at - 1));
        at = end;
      } else {
        sections.back().AddSymbol(symbol);
      }
    }
    return sections;
  }

  // Percent comes before rounding: 0.1256 in "0.0%" becomes 12.56 and then 12.6.
  Decimal Round(const Decimal& number) const { return (percent ? number.Percent() : number).Rounded(maxDecimals); }

  /// Without the sign.
  std::string Write(const Decimal& rounded, const Culture& culture) const {
    const std::string fraction = rounded.Fraction(minDecimals);
    std::string text = WriteWhole(hasDigits ? rounded.Whole(minWhole) : "", culture);
    if (!fraction.empty()) text += culture.decimalSeparator;
    // Optional digits may be missing while their texts still show, and a picture built from counts
    // has only one empty text, so the loop runs to the longer list.
    for (size_t place = 0; place < std::max(fraction.size(), fractionTexts.size()); ++place) {
      if (place < fractionTexts.size()) text += fractionTexts[place];
      if (place < fraction.size()) text += fraction[place];
    }
    return text;
  }

 private:
  Picture() : hasDigits(false) {}

  void AddText(std::string_view text) { (pastPoint ? fractionTexts : wholeTexts).back() += text; }

  void AddSymbol(char symbol) {
    if (symbol == '0' || symbol == '#') return AddDigit(symbol == '0');
    if (symbol == '.') {
      pastPoint = true;
    } else if (symbol == ',') {
      // A comma groups only after a digit placeholder and before the point; elsewhere it is
      // dropped.
      grouped |= hasDigits && !pastPoint;
    } else {
      percent |= symbol == '%';
      AddText({&symbol, 1});
    }
  }

  // Each placeholder opens a new slot for the text that follows it. Left of the point, a "#" after
  // a "0" counts as required too. Right of it, a "0" makes all decimals up to it required, so
  // "0.0#0" writes at least 3.
  void AddDigit(bool required) {
    hasDigits = true;
    (pastPoint ? fractionTexts : wholeTexts).emplace_back();
    if (pastPoint) {
      ++maxDecimals;
      if (required) minDecimals = maxDecimals;
    } else if (required || minWhole > 0) {
      ++minWhole;
    }
  }

  /// Digits fill the placeholders from the right; those left over go where the first placeholder is.
  std::string WriteWhole(std::string_view digits, const Culture& culture) const {
    const size_t placeholders = wholeTexts.size() - 1;
    std::string text = wholeTexts.front();
    // `left` counts the places still to write, this one included. With "00-00", 12345 has 5 digits
    // for 4 placeholders: the 1 goes out without a placeholder, and the "-" follows the 3, giving
    // "123-45".
    for (size_t left = std::max(digits.size(), placeholders); left > 0; --left) {
      if (left <= digits.size()) {
        text += digits[digits.size() - left];
        // A separator goes where a multiple of three digits remains: 1234567 gets one at `left` 7
        // and 4, while 1 is excluded because no digit follows.
        if (grouped && left > 1 && left % kGroupSize == 1) text += culture.groupSeparator;
      }
      if (left <= placeholders) text += wholeTexts[placeholders - left + 1];
    }
    return text;
  }

  // The plain texts before, between and after the digit placeholders on each side of the point.
  std::vector<std::string> wholeTexts{1};
  std::vector<std::string> fractionTexts{1};
  int minWhole = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
  bool hasDigits = true;
  bool pastPoint = false;
};

std::string WriteSigned(const Decimal& number, const Picture& picture, const Culture& culture) {
  // The sign comes from the rounded number, so -0.001 with 2 decimals is "0.00".
  const Decimal rounded = picture.Round(number);
  return rounded.Sign() + picture.Write(rounded, culture);
}

std::string WritePictured(const Decimal& number, std::string_view format, const Culture& culture) {
  const std::vector<Picture> sections = Picture::Parse(format);
  if (sections.size() == 1) return WriteSigned(number, sections[0], culture);
  // The original sign picks the section, but a number that rounds to zero takes the third one, or
  // the first if there are only two: -0.001 in "0.00;(0.00)" is "0.00". No minus is added, as the
  // negative section brings its own mark.
  const Picture& section = sections[number.negative ? 1 : 0];
  const Decimal rounded = section.Round(number);
  if (rounded.digits.empty()) return sections[sections.size() > 2 ? 2 : 0].Write(rounded, culture);
  return section.Write(rounded, culture);
}

std::string WriteGeneral(Decimal number, int significantDigits, const Culture& culture) {
  constexpr int kSmallestPlainExponent = -4;
  // Rounding comes before the exponent is read because a carry can raise it: 999.9 to 3 digits
  // becomes 1000, whose exponent 3 is too large for the plain form, so it is written "1E+03".
  number = number.Rounded(significantDigits - number.point);
  const Picture plain(1, 0, significantDigits - kSmallestPlainExponent, false);
  const int exponent = number.point - 1;
  if (exponent >= kSmallestPlainExponent && exponent < significantDigits) return WriteSigned(number, plain, culture);
  number.point = 1;
  return WriteSigned(number, plain, culture) + fmt::format("E{:+03}", exponent);
}

struct StandardFormat {
  /// In upper case.
  char letter = 'G';
  std::optional<int> digits;

  static std::optional<StandardFormat> Parse(std::string_view format) {
    constexpr size_t kLongest = 3;
    if (format.empty()) return StandardFormat();
    const auto letter = static_cast<unsigned char>(format.front());
    const bool onlyDigitsFollow = format.find_first_not_of("0123456789", 1) == std::string_view::npos;
    // Whatever fails here is read as a picture, such as "km". A lone "k" passes as a letter, and
    // Write then refuses it.
    if (!std::isalpha(letter) || format.size() > kLongest || !onlyDigitsFollow) return std::nullopt;
    return StandardFormat{static_cast<char>(std::toupper(letter)), ParseInt(format.substr(1))};
  }
};

std::string Write(const Decimal& number, int significantDigits, std::string_view format, const Culture& culture) {
  const auto standard = StandardFormat::Parse(format);
  if (!standard) return WritePictured(number, format, culture);

  const int decimals = standard->digits.value_or(kDefaultDecimals);
  switch (standard->letter) {
    case 'G':
    case 'R':
      // An absent optional compares less than 0, so "G" and "G0" both fall back to the digits of
      // the type.
      return WriteGeneral(number, standard->digits > 0 ? *standard->digits : significantDigits, culture);
    case 'F':
    case 'N':
      return WriteSigned(number, Picture(1, decimals, decimals, standard->letter == 'N'), culture);
    case 'P':
      return WriteSigned(number.Percent(), Picture(1, decimals, decimals, true), culture) + " %";
    default:
      throw FormatError(fmt::format("\"{}\" is not a format for this number.", format));
  }
}

std::string WriteReal(auto number, int significantDigits, std::string_view format, const Culture& culture) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (format == "R" || format == "r") return Replace(ToUpper(fmt::to_string(number)), ".", culture.decimalSeparator);
  return Write(Decimal::Of(number, significantDigits), significantDigits, format, culture);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // from_chars takes no plus sign, so one is skipped, except in "+-5", which then fails at the
  // plus.
  const bool skipPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  Number number{};
  const auto [stop, error] = std::from_chars(trimmed.data() + (skipPlus ? 1 : 0), end, number);
  // Rejects overflow, leftover text as in "12px", and the "inf" and "nan" that from_chars accepts
  // for reals.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string FormatNumber(int64_t number, std::string_view format, const Culture& culture) {
  if (format.empty()) return fmt::to_string(number);
  const auto standard = StandardFormat::Parse(format);
  // The least number of digits, without the sign: -5 as "D3" is "-005".
  const int width = standard ? std::max(standard->digits.value_or(1), 1) : 1;
  if (standard && standard->letter == 'D')
    return WriteSigned(Decimal::Of(number), Picture(width, 0, 0, false), culture);
  if (standard && standard->letter == 'X') {
    // The cast shows a negative number as its 64-bit two's complement, so -1 gives sixteen digits.
    const std::string digits = fmt::format("{:0{}x}", static_cast<uint64_t>(number), width);
    return format.front() == 'X' ? ToUpper(digits) : digits;
  }
  return Write(Decimal::Of(number), kIntegerDigits, format, culture);
}

std::string FormatNumber(float number, std::string_view format, const Culture& culture) {
  return WriteReal(number, kFloatDigits, format, culture);
}

std::string FormatNumber(double number, std::string_view format, const Culture& culture) {
  return WriteReal(number, kDoubleDigits, format, culture);
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Trim(text);
  if (EqualsIgnoreCase(word, "True")) return true;
  if (EqualsIgnoreCase(word, "False")) return false;
  return std::nullopt;
}

const char* FormatBool(bool value) { return value ? "True" : "False"; }

}  // namespace tarvil::inline engine
