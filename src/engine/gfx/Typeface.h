#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/gfx/GraphicsDevice.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StrokerRec_;

namespace simmer {

/// A white glyph inside a clear border of one pixel.
struct GlyphPicture {
  Bitmap bitmap;
  /// From the pen to the picture's bottom left corner.
  Vec2 offset;
};

/// A font file, read through FreeType.
class Typeface {
 public:
  /// Throws EngineError when the file is not a font.
  explicit Typeface(const std::filesystem::path& file);

  bool HasGlyph(char32_t code) const;
  /// In ems. A character that the font lacks is a gap.
  float Advance(char32_t code);
  /// The glyph at `size` pixels to the em, grown by `outline` pixels. A blank glyph has an empty bitmap.
  GlyphPicture Rasterise(char32_t code, float size, float outline);

 private:
  template <class Object>
  using Owned = std::unique_ptr<Object, void (*)(Object*)>;

  Owned<FT_LibraryRec_> library_{nullptr, nullptr};
  Owned<FT_StrokerRec_> stroker_{nullptr, nullptr};
  /// Freed with the library.
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace simmer
