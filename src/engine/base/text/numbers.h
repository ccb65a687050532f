#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text/culture.h"

namespace tarvil::inline engine {

// A number format is one of:
// - a letter and an optional count of digits: D (padded), F (fixed), N (grouped), P (percent), X (hexadecimal),
//   G (general, the default) or R (reads back as the same number);
// - a picture such as "0", "#.##", "#,0" or "+0;-0;0", in which "%" multiplies by 100 and other text stands for itself.
// Halves round away from zero. A format that does not fit the number throws `FormatError`.
std::string FormatNumber(int64_t number, std::string_view format, const Culture& culture);
std::string FormatNumber(float number, std::string_view format, const Culture& culture);
std::string FormatNumber(double number, std::string_view format, const Culture& culture);

// These take a sign and white space around the number, in the invariant culture; anything else gives nothing.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
/// "True" or "False", as `ParseBool` reads them back.
const char* FormatBool(bool value);

}  // namespace tarvil::inline engine
