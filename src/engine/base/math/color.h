/*
 * A colour value with text conversion and part-by-part arithmetic, which is what lets the generic
 * `Lerp` blend colours.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvil::inline engine {

/// sRGB with straight alpha, each part in 0..1. White by default.
struct Color {
  // The order matters: the braced lists here and in `Parse` fill the parts by position.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);
  /// "RRGGBBAA"
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The operators work on alpha as well and do not clamp, so results may leave 0..1 until `ToHex`
  // clamps them. White minus white has alpha 0.
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return *this + other * -1.0f; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace tarvil::inline engine
