#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math/color.h"
#include "engine/base/math/math.h"

namespace tarvil::inline engine {

/// A colour in four bytes, with straight alpha.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  static Color32 Of(Color color);
  bool operator==(const Color32&) const = default;
};

/// Pixels in memory. As everywhere, y is up: the first row is the bottom one.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap other) noexcept;

  /// Reads a PNG or JPEG file's bytes; throws `FormatError`.
  static Bitmap Decode(std::string_view bytes);
  /// The width and height from the header of a PNG or JPEG file, without its pixels; throws `FormatError`.
  static glm::ivec2 ReadSize(std::string_view bytes);
  std::string EncodePng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  Color32& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return pixels[IndexOf(x, y)]; }
  std::span<Color32> Pixels() { return {pixels.get(), Count()}; }
  std::span<const Color32> Pixels() const { return {pixels.get(), Count()}; }
  std::span<Color32> Row(int y) { return Pixels().subspan(IndexOf(0, y), width); }
  std::span<const Color32> Row(int y) const { return Pixels().subspan(IndexOf(0, y), width); }

 private:
  /// Gives back the pixels' memory: our own, or that of the decoder's picture they lie in.
  struct Release {
    void (*free)(void* owner);
    void* owner;
    void operator()(Color32* first) const;
  };

  Bitmap(int width, int height, Color32* first, Release release);
  static std::unique_ptr<Color32[], Release> Allocate(size_t count);
  size_t Count() const { return static_cast<size_t>(width) * height; }
  size_t IndexOf(int x, int y) const;

  int width = 0;
  int height = 0;
  std::unique_ptr<Color32[], Release> pixels;
};

}  // namespace tarvil::inline engine
