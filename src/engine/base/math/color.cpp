/*
 * Converts colours from and to hexadecimal text, with one byte for each part.
 */
#include "engine/base/math/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/math/math.h"

namespace tarvil::inline engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hexadecimal digit, so "#12G456" is refused
  // here.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, whose green is 128 / 255.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
  return Color{part(24), part(16), part(8), part(0)};
}

std::string Color::ToHex() const {
  // Clamped first, so that a part outside 0..1 still gives two digits.
  const auto byte = [](float part) { return std::lround(Clamp01(part) * 255.0f); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace tarvil::inline engine
