/*
 * Reads font files through FreeType and answers with glyph indices, advances and rendered
 * pictures. Metrics are loaded unscaled and divided by the units per em, so they do not depend on
 * the size that Draw last set on the face. Each load overwrites the face's one glyph slot, so what
 * is needed from it is copied out before the next.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/data/files.h"

namespace tarvil::inline engine {
namespace {

constexpr std::array<std::string_view, 5> kFiles{"Roboto-Regular.ttf", "Roboto-Medium.ttf", "Play-Regular.ttf",
                                                 "Play-Bold.ttf", "materialdesignicons-webfont.ttf"};
constexpr float kStepsPerPixel = 64;

/// Light strokes on a dark ground come out thin when coverage is blended as it is.
uint8_t Emboldened(uint8_t coverage) {
  // Built on the first call. The exponent below 1 lifts the middle and leaves both ends alone: 0
  // stays 0, 128 becomes 147, 255 stays 255.
  static const auto table = [] {
    constexpr float kGamma = 0.8f;
    std::array<uint8_t, 256> values{};
    for (size_t i = 0; i < values.size(); ++i) {
      values[i] = static_cast<uint8_t>(std::lround(255 * std::pow(static_cast<float>(i) / 255, kGamma)));
    }
    return values;
  }();
  return table[coverage];
}

}  // namespace

struct Font::Face {
  // This also releases the face opened from the library, and it runs too when the constructor of
  // Font throws.
  ~Face() { FT_Done_FreeType(library); }

  float PerEm(FT_Pos length) const { return static_cast<float>(length) / handle->units_per_EM; }
  FT_Glyph_Metrics Metrics(uint32_t glyph) const {
    return FT_Load_Glyph(handle, glyph, FT_LOAD_NO_SCALE) == 0 ? handle->glyph->metrics : FT_Glyph_Metrics{};
  }

  FT_Library library = nullptr;
  FT_Face handle = nullptr;
};

Font& Font::Get(FontFace face) {
  static std::array<std::unique_ptr<Font>, kFiles.size()> fonts;
  const auto index = static_cast<size_t>(face);
  // The order of kFiles must match the values of FontFace, and at() throws for a value past the
  // end. A font that fails to load leaves its slot empty, so the next call tries again.
  if (!fonts.at(index)) fonts[index] = std::make_unique<Font>(kFiles[index]);
  return *fonts[index];
}

Font::Font(std::string_view fileName) : face(std::make_unique<Face>()) {
  const Path file = ProgramFolder() / "fonts" / fileName;
  if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0) {
    throw std::runtime_error(fmt::format("The font {} cannot be read.", file.string()));
  }
  capHeight = face->PerEm(face->Metrics(GlyphOf('H')).horiBearingY);
}

Font::~Font() = default;

uint32_t Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face->handle, character); }

uint32_t Font::GlyphNamed(std::string_view name) {
  const std::string key(name);
  if (const auto found = glyphsByName.find(key); found != glyphsByName.end()) return found->second;
  const uint32_t glyph = FT_Get_Name_Index(face->handle, key.c_str());
  if (glyph != 0) glyphsByName.emplace(key, glyph);
  return glyph;
}

float Font::Advance(uint32_t glyph) {
  const auto [entry, isNew] = advances.try_emplace(glyph);
  if (isNew) entry->second = face->PerEm(face->Metrics(glyph).horiAdvance);
  return entry->second;
}

// The descender is negative below the baseline: 0.9 and -0.1 of an em give a middle of 0.4.
float Font::Middle() const { return face->PerEm(face->handle->ascender + face->handle->descender) * 0.5f; }

GlyphPicture Font::Draw(uint32_t glyph, float pixelSize, float shiftRight) {
  constexpr Color32 kEmpty{255, 255, 255, 0};
  FT_Vector shift{std::lround(shiftRight * kStepsPerPixel), 0};
  FT_Set_Transform(face->handle, nullptr, &shift);
  // Icons have no letter heights for the hinter to line up.
  const int32_t hinting = GlyphOf('H') != 0 ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  const bool drawn = FT_Set_Char_Size(face->handle, 0, std::lround(pixelSize * kStepsPerPixel), 0, 0) == 0 &&
                     FT_Load_Glyph(face->handle, glyph, FT_LOAD_RENDER | hinting) == 0;
  // The transform stays on the face after a load, so it is taken off even when drawing failed.
  FT_Set_Transform(face->handle, nullptr, nullptr);
  if (!drawn) return {Bitmap(2, 2, kEmpty)};

  const FT_GlyphSlotRec& slot = *face->handle->glyph;
  const int width = static_cast<int>(slot.bitmap.width);
  const int height = static_cast<int>(slot.bitmap.rows);
  GlyphPicture picture{Bitmap(width + 2, height + 2, kEmpty), Vector2(slot.bitmap_left, slot.bitmap_top - height)};
  for (int row = 0; row < height; ++row) {
    // FreeType's top row comes first, while row 0 here is the bottom margin: with a height of 3,
    // rows 0, 1 and 2 land in 3, 2 and 1.
    const std::span<Color32> pixels = picture.pixels.Row(height - row);
    for (int x = 0; x < width; ++x) pixels[x + 1].a = Emboldened(slot.bitmap.buffer[row * slot.bitmap.pitch + x]);
  }
  return picture;
}

}  // namespace tarvil::inline engine
