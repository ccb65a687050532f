#pragma once

#include "engine/render/texture.h"

namespace tarvil::inline engine {

/// What the game is drawn on. Screen positions are pixels from the bottom left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vector2 Size() { return {Width(), Height()}; }
  /// The window keeps this up to date. Without one it is 1280 x 720 until a test sets it.
  static void SetSize(int width, int height);

  /// Draws the world as it is now into a new texture. Without a window the picture is black.
  static Ref<Texture> Capture();
};

}  // namespace tarvil::inline engine
