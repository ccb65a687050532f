/*
 * Keeps pictures as tightly packed RGBA pixels with the bottom row first, and converts them from
 * PNG and JPEG and to PNG. SDL surfaces have their top row first, so rows are turned over on the
 * way in and on the way out. Pixel memory comes either from Allocate or from a decoded surface
 * that the bitmap takes over, and the Release stored beside the pointer knows which of the two to
 * free.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/core/errors.h"
#include "engine/base/math/math.h"

namespace tarvil::inline engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// In pixels. At the limit, a picture takes 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr int kMaxSide = 8192;

// Clamps to 0..1 and rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. NaN fails the comparison
// and becomes 0.
uint8_t ToByte(float part) { return static_cast<uint8_t>((part > 0 ? std::min(part, 1.0f) : 0) * 255 + 0.5f); }

// Row `y` counted from the bottom: in a surface 3 high, 0 is its row 2. Steps by the pitch, which
// may be more than the pixels of a row take.
std::byte* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// Pictures also come from the network, so the library's other decoders stay out of reach.
Surface LoadSurface(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The test puts the stream back where it was, so the loader starts at the first byte. A damaged
  // picture comes back as a null surface, which the caller has to check.
  if (stream && IMG_isPNG(stream.get())) return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
  if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
  throw FormatError("The picture is neither a PNG nor a JPEG");
}

// The caller makes sure that the bytes are there. The cast keeps those above 127 from turning
// negative: 0x01 0x40 gives 320.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr size_t kWidthAt = 16, kHeightAt = 20, kHeaderEnd = 24;
  // The size is tested before substr, which would throw past the end. The header chunk has to come
  // first, after 8 bytes of signature and 4 of length.
  if (!bytes.starts_with(kSignature) || bytes.size() < kHeaderEnd || bytes.substr(12, 4) != "IHDR") return {};
  return glm::ivec2(BigEndian(bytes, kWidthAt, 4), BigEndian(bytes, kHeightAt, 4));
}

/// From the first frame header; every segment before it says how long it is.
std::optional<glm::ivec2> JpegSize(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return {};
  // Four bytes are needed for a marker and the length after it.
  for (size_t at = 2; at + 4 <= bytes.size();) {
    if (static_cast<uint8_t>(bytes[at]) != 0xFF) return {};
    const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
    // Extra 0xFF bytes may pad the space before a marker.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const size_t length = BigEndian(bytes, at + 2, 2);
    // The range from C0 to CF holds the frame headers, except for these three, which mean other
    // things.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (at + 9 > bytes.size()) return {};
      // The height comes before the width, after the marker, the length and one byte of precision.
      return glm::ivec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    if (length < 2) return {};
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20. This is also why less than 2 is malformed.
    at += 2 + length;
  }
  return {};
}

}  // namespace

Color32 Color32::Of(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Negative sides count as 0. The allocation is sized from them, so both must be initialised before
// `pixels`.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(Allocate(Count())) {
  std::uninitialized_fill_n(pixels.get(), Count(), fill);
}

// Takes over memory that already holds width * height pixels; `release` must know how to free it.
Bitmap::Bitmap(int width, int height, Color32* first, Release release)
    : width(width), height(height), pixels(first, release) {}

Bitmap::Bitmap(const Bitmap& other) : width(other.width), height(other.height), pixels(Allocate(Count())) {
  std::ranges::uninitialized_copy(other.Pixels(), Pixels());
}

// The source is left 0 by 0, in keeping with the null pointer it now has.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width(std::exchange(other.width, 0)), height(std::exchange(other.height, 0)), pixels(std::move(other.pixels)) {}

// The parameter is already a copy or a moved bitmap, so a failed copy leaves this one as it was.
// The old pixels go with `other`.
Bitmap& Bitmap::operator=(Bitmap other) noexcept {
  std::swap(width, other.width);
  std::swap(height, other.height);
  std::swap(pixels, other.pixels);
  return *this;
}

void Bitmap::Release::operator()(Color32* first) const {
  if (free) {
    // Frees the owner and not `first`, which only points into memory belonging to it.
    free(owner);
  } else {
    ::operator delete(first);
  }
}

std::unique_ptr<Color32[], Bitmap::Release> Bitmap::Allocate(size_t count) {
  if (count == 0) return {nullptr, Release{}};
  return {static_cast<Color32*>(::operator new(count * sizeof(Color32))), Release{}};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  Surface rgba = LoadSurface(bytes);
  if (!rgba) throw FormatError(fmt::format("The picture is damaged: {}", SDL_GetError()));
  if (rgba->w > kMaxSide || rgba->h > kMaxSide) throw FormatError("The picture is too large");
  // Only one picture of the file's own layout is kept at a time, so that a large one costs no third copy.
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = Surface(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw FormatError(fmt::format("The picture cannot be converted: {}", SDL_GetError()));
  }

  const size_t rowBytes = static_cast<size_t>(rgba->w) * sizeof(Color32);
  if (static_cast<size_t>(rgba->pitch) != rowBytes || !rgba->pixels) {
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) std::memcpy(bitmap.Row(y).data(), RowOf(*rgba, y), rowBytes);
    return bitmap;
  }

  // Rows without padding are already ours but for their order: they are turned over in place and the picture's
  // memory is kept as it is, so that a large picture never lies twice in memory.
  std::vector<std::byte> spare(rowBytes);
  // Swaps pairs from the outside in; with 5 rows, 0 with 4 and 1 with 3, while the middle one
  // stays.
  for (int y = 0; y < rgba->h / 2; ++y) {
    std::byte* top = RowOf(*rgba, y);
    std::byte* bottom = RowOf(*rgba, rgba->h - 1 - y);
    std::memcpy(spare.data(), top, rowBytes);
    std::memcpy(top, bottom, rowBytes);
    std::memcpy(bottom, spare.data(), rowBytes);
  }
  const auto free = [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); };
  // Read before release() below empties `rgba`, as the order in which arguments are evaluated is
  // not fixed.
  const int width = rgba->w, height = rgba->h;
  auto* first = static_cast<Color32*>(rgba->pixels);
  return Bitmap(width, height, first, Release{free, rgba.release()});
}

// Reads only the header, without decoding any pixels, and applies the same limit as Decode.
glm::ivec2 Bitmap::ReadSize(std::string_view bytes) {
  std::optional<glm::ivec2> size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  if (!size) throw FormatError("The picture is neither a PNG nor a JPEG");
  if (size->x <= 0 || size->y <= 0) throw FormatError("The picture is damaged: it has no pixels");
  if (size->x > kMaxSide || size->y > kMaxSide) throw FormatError("The picture is too large");
  return *size;
}

std::string Bitmap::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < height; ++y) std::memcpy(RowOf(*surface, y), Row(y).data(), Row(y).size_bytes());

  // Room for pixels that do not compress at all.
  constexpr size_t kHeaderRoom = 4096;
  // The stream cannot grow, so the room is set beforehand: 100 by 100 pixels get 2 * 40000 + 4096
  // = 84096 bytes.
  std::string bytes(2 * Pixels().size_bytes() + kHeaderRoom, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The 0 leaves the stream open, since it is still asked for its position and `stream` closes it.
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  // Cuts off the unused room; the position is the number of bytes written.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || x >= width) ThrowOutOfRange(x, width);
  if (y < 0 || y >= height) ThrowOutOfRange(y, height);
  // Row by row from the bottom: at width 10, x 3 and y 2 give 23. Widened first so that the
  // product does not overflow an int.
  return static_cast<size_t>(y) * width + x;
}

}  // namespace tarvil::inline engine
