#pragma once

#include <cstdint>

namespace tarvil::inline engine {

/// Roboto for prose, Play for headings and figures, and the icon font.
enum class FontFace : int32_t { Body, BodyBold, Display, DisplayBold, Icons };

struct TextStyle {
  FontFace font = FontFace::Body;
  float size = 20;
  /// A multiple of the usual line height.
  float lineSpacing = 1;
  /// Added after each character, as a share of the size.
  float tracking = 0;
  bool upperCase = false;
  bool markup = false;
};

}  // namespace tarvil::inline engine
