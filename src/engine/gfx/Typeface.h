#pragma once

#include <memory>
#include <string>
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

/// A font, read through FreeType from the bytes of its file, which typefaces on other threads may share.
class Typeface {
 public:
  /// Throws EngineError when the bytes are not a font.
  explicit Typeface(std::shared_ptr<const std::string> file);

  bool HasGlyph(char32_t code) const;
  /// In ems. A character that the font lacks is a gap.
  float Advance(char32_t code);
  /// The glyph at `size` pixels to the em, grown by `outline` pixels. A blank glyph has an empty bitmap.
  GlyphPicture Rasterise(char32_t code, float size, float outline);

 private:
  template <class Object>
  using Owned = std::unique_ptr<Object, void (*)(Object*)>;

  std::shared_ptr<const std::string> file_;
  Owned<FT_LibraryRec_> library_{nullptr, nullptr};
  Owned<FT_StrokerRec_> stroker_{nullptr, nullptr};
  /// Freed with the library.
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace simmer
