#pragma once

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/gfx/GlyphWorkers.h"
#include "engine/gfx/TexturePage.h"

namespace simmer {

/// The glyphs in use, rasterised on demand onto one page. A full page is dropped for an empty one, which is
/// filled again from the coverage kept of the glyphs on the last pages, without rasterising them anew.
class GlyphAtlas {
 public:
  struct Glyph {
    /// Around the pen, in ems; empty for a blank glyph.
    Rect box;
    Rect uv;
  };

  static constexpr int kPageWidth = 2048;
  static constexpr int kPageHeight = 768;

  /// The page lies in `home`, except for the rest of a frame that still shows the last one there.
  GlyphAtlas(GraphicsDevice& device, TextureSlot home) : device_(device), home_(std::move(home)) {}

  /// The glyph at `size` pixels to the em, grown by `outline` pixels. It lies on the current Page(). Before
  /// the first glyph that is not on the page yet, `firstMiss` is called, and cleared: it may
  /// RasteriseAhead().
  Glyph Find(Typeface& typeface, char32_t code, float size, float outline,
             std::function<void()>* firstMiss = nullptr);
  /// Rasterises those of `glyphs` that are not on the page, shared among `workers`, for the Find()s that
  /// follow. The page then holds what those Find()s would have put there by themselves, where they would
  /// have.
  void RasteriseAhead(Typeface& typeface, GlyphWorkers& workers, std::span<const GlyphOrder> glyphs);
  const std::shared_ptr<TexturePage>& Page() const { return page_; }

 private:
  /// A row of glyphs of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  /// How a glyph is known, and the size it is rasterised at.
  struct Key {
    std::uint64_t id;
    GlyphOrder raster;
    /// Pixels to the em of the unrounded size.
    float em;
  };
  static Key KeyOf(char32_t code, float size, float outline);

  /// A glyph's picture, a byte a pixel.
  struct Coverage {
    int width = 0;
    int height = 0;
    Vec2 offset;
    std::vector<std::uint8_t> bytes;
  };
  static Coverage Keep(const GlyphPicture& picture);
  static GlyphPicture Picture(const Coverage& coverage);

  /// Copies a picture onto the page and returns its texture coordinates.
  Rect Store(const Bitmap& bitmap);
  Shelf& ShelfFor(const Bitmap& bitmap);
  void MakeRoom();
  /// From the top of the page down to the free rows below its shelves.
  int UsedHeight() const;
  void StartPage();

  GraphicsDevice& device_;
  TextureSlot home_;
  std::weak_ptr<TexturePage> pageAtHome_;
  std::shared_ptr<TexturePage> page_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, GlyphPicture> ahead_;
  /// Of the glyphs on the page, and of those on the pages before it that are not on it.
  std::unordered_map<std::uint64_t, Coverage> kept_;
  std::unordered_map<std::uint64_t, Coverage> keptBefore_;
};

}  // namespace simmer
