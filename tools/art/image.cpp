/*
 * Converts encoded pictures to float pixels and back, shrinks them and paints tiling camouflage.
 * Decoding and encoding both pass through an SDL surface in RGBA32, whose bytes lie in the order
 * of Rgba on any machine. Painting needs no surface: it asks the layers which of them covers each
 * pixel.
 */
#include "art/image.h"

#include <SDL_image.h>

namespace tarvil::art {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Rgba = glm::u8vec4;

// Steps by the pitch in bytes, since SDL may pad the end of a row.
std::span<Rgba> Row(const Surface& surface, int y) {
  return {reinterpret_cast<Rgba*>(static_cast<char*>(surface->pixels) + y * surface->pitch),
          static_cast<std::size_t>(surface->w)};
}

void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

/// One colour of a camouflage.
struct PatternLayer {
  explicit PatternLayer(const Value& layer)
      : color(layer["color"].Rgb()),
        cells(std::max(1, static_cast<int>(layer.Number("cells", 4)))),
        cover(layer.Number("cover", 0)),
        border(layer.Number("border", 0)),
        squares(layer.Number("squares", 0)),
        seed(static_cast<uint32_t>(layer.Number("seed", 1))) {
    layer.AllowOnly("color cells cover border squares seed");
  }

  // A border above zero takes the place of cover. With squares at 4, a u of 0.3 snaps to
  // floor(1.2) / 4 = 0.25, so a whole square gets one answer.
  bool Covers(Vector2 uv) const {
    if (squares > 0) uv = glm::floor(uv * squares) / squares;
    const Vector2 point = uv * static_cast<float>(cells);
    if (border > 0) return CellBorderDistance(point, seed, cells) < border;
    // The finer noise triples its period along with its frequency, so it still meets itself at the
    // tile's edge.
    return Lerp(Noise(point, seed, cells), Noise(point * 3.0f, seed + 1, cells * 3), 0.3f) < cover;
  }

  Vector3 color;
  int cells;
  float cover;
  float border;
  float squares;
  uint32_t seed;
};

}  // namespace

Vector4 Image::Tiled(Vector2 uv) const {
  // A u of -0.25 wraps to 0.75. The upper bound is needed because fract can round up to 1 for a
  // tiny negative number.
  const glm::ivec2 pixel = glm::min(glm::ivec2(glm::fract(uv) * Vector2(size)), size - 1);
  return At(pixel.x, pixel.y);
}

Image Shrink(const Image& image, glm::ivec2 size) {
  Image small(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::ivec2 from = glm::ivec2(x, y) * image.size / size;
      // Shrinking 5 pixels to 2 averages columns 0-1 and 2-4. At least one pixel is taken even
      // when `size` is the larger.
      const glm::ivec2 to = glm::max(glm::ivec2(x + 1, y + 1) * image.size / size, from + 1);
      Vector4 sum(0);
      for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column) {
          const Vector4& pixel = image.At(column, row);
          // Weighting by alpha keeps the colour of transparent pixels from bleeding into the
          // result.
          sum += Vector4(Vector3(pixel) * pixel.w, pixel.w);
        }
      }
      if (sum.w > 0) small.At(x, y) = {Vector3(sum) / sum.w, sum.w / ((to.x - from.x) * (to.y - from.y))};
    }
  }
  return small;
}

Image DecodeImage(std::string_view bytes, const Path& name) {
  StartCodecs();
  // The last argument makes SDL_image close the stream, also when loading fails.
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
  const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
  if (!surface) throw RecipeError(fmt::format("{}:1: {}", name.string(), SDL_GetError()));
  Image image({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) image.At(x, y) = Vector4(Row(surface, y)[x]) / 255.0f;
  }
  return image;
}

std::string EncodePng(const Image& image) {
  StartCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.size.x, image.size.y, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) Row(surface, y)[x] = glm::clamp(image.At(x, y), 0.0f, 1.0f) * 255.0f + 0.5f;
  }

  constexpr std::size_t kRoomForHeaders = 4096;
  // The memory stream cannot grow, so the buffer is made large first and cut to the written length
  // afterwards.
  std::string bytes(image.pixels.size() * (sizeof(Rgba) + 1) + kRoomForHeaders, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

Image PaintPattern(const Value& pattern, glm::ivec2 size) {
  pattern.AllowOnly("base layers");
  const Vector3 base = pattern["base"].Rgb();
  std::vector<PatternLayer> layers;
  for (const auto& layer : pattern.Items("layers")) layers.emplace_back(layer);

  Image image(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vector2 uv = (Vector2(x, y) + 0.5f) / Vector2(size);
      // Searched from the back, because later layers lie over earlier ones.
      const auto top = std::find_if(layers.rbegin(), layers.rend(), [&](auto& layer) { return layer.Covers(uv); });
      image.At(x, y) = {top == layers.rend() ? base : top->color, 1};
    }
  }
  return image;
}

}  // namespace tarvil::art
