/*
 * Measures and draws the characters of one font through FreeType. The constructor opens the
 * library, the face and the stroker, which the other methods then share. Rasterise() sets the size
 * on the face and Advance() fills a cache, so one Typeface must not be used by two threads at
 * once.
 */
#include "engine/gfx/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cstring>

#include "engine/core/Error.h"

namespace simmer {
namespace {

constexpr float kGapAdvance = 0.5f;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};
  Bitmap bitmap = Bitmap::Filled(width + 2, height + 2);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* coverage = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    std::uint8_t* row = &bitmap.pixels[((y + 1) * bitmap.width + 1) * Bitmap::kChannels];
    // All channels get the coverage, which makes white with premultiplied alpha.
    for (int x = 0; x < width; ++x) std::memset(row + x * Bitmap::kChannels, coverage[x], Bitmap::kChannels);
  }
  // FreeType gives the top edge above the baseline, and the offset needs the bottom one, border
  // included: a top of 20 and a height of 24 give -5.
  return {std::move(bitmap), {glyph.left - 1.f, glyph.top - height - 1.f}};
}

}  // namespace

Typeface::Typeface(std::shared_ptr<const std::string> file) : file_(std::move(file)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw EngineError("FreeType does not start");
  library_ = {library, [](FT_Library done) { FT_Done_FreeType(done); }};
  FT_Stroker stroker = nullptr;
  // FreeType reads from these bytes without copying them, so they must outlive the face; file_ is
  // declared first and therefore destroyed last.
  const auto* bytes = reinterpret_cast<const FT_Byte*>(file_->data());
  if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file_->size()), 0, &face_) ||
      FT_Stroker_New(library, &stroker)) {
    throw EngineError("the font file is not a font");
  }
  stroker_ = {stroker, FT_Stroker_Done};
}

bool Typeface::HasGlyph(char32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

float Typeface::Advance(char32_t code) {
  // The gap is stored first and stays if the font has no advance to give, so each character is
  // looked up only once.
  const auto [entry, isNew] = advances_.try_emplace(code, kGapAdvance);
  FT_Fixed units = 0;
  if (isNew && HasGlyph(code) &&
      !FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units)) {
    entry->second = static_cast<float>(units) / face_->units_per_EM;
  }
  return entry->second;
}

GlyphPicture Typeface::Rasterise(char32_t code, float size, float outline) {
  FT_Glyph glyph = nullptr;
  // With no resolution given FreeType takes 72 dots to the inch, where a point is a pixel.
  if (!HasGlyph(code) || FT_Set_Char_Size(face_, 0, ToFixed(size), 0, 0) ||
      FT_Load_Char(face_, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(stroker_.get(), ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker_.get(), /*inside=*/false, /*destroy=*/true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  // Owned only now, because the calls above may replace the glyph. If the conversion failed, this
  // frees the unconverted one.
  const Owned<FT_GlyphRec> owner(glyph, FT_Done_Glyph);
  return failed ? GlyphPicture{} : ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

}  // namespace simmer
