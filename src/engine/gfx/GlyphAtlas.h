#pragma once

#include <functional>
#include <optional>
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

  /// The page for a screen of the density that pictures are baked for. Glyphs are rasterised at the screen's
  /// own size, so a screen of less density takes the page smaller in proportion, for as many glyphs.
  static constexpr int kPageWidth = 2048;
  static constexpr int kPageHeight = 768;

  /// The page lies in `home`, and is its size, except for the rest of a frame that still shows the last one
  /// there.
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
  /// Told before a frame draws its first text. A page that is half full starts anew then, if the last
  /// frame left some of its glyphs unshown: one that holds only what is shown would come back the same.
  /// A frame that `mayDrawAgain` leaves out the new glyphs that find no room beside the old ones, rather
  /// than taking a second page for its rest, and is drawn again: see DrawAgain().
  void BeginFrame(bool mayDrawAgain = false);
  /// Whether the frame left glyphs out. The next BeginFrame() then starts the page anew, and that drawing
  /// takes a second page for what does not fit on a whole one.
  bool DrawAgain() const { return leftOut_; }
  /// What the atlas has done since it was made.
  struct Counts {
    /// The first page included.
    int pagesStarted = 0;
    /// Glyphs put on a page.
    int stored = 0;
  };
  const Counts& Counted() const { return counts_; }

 private:
  /// Where the page is taken down to, from `left` to the next span: the skyline that glyphs are put on.
  struct Span {
    int left = 0;
    int bottom = 0;
  };
  /// A glyph on the page, and the frame that last showed it.
  struct Placed {
    Glyph glyph;
    std::uint64_t shownIn = 0;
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

  /// Copies a picture onto the page and returns its texture coordinates; none when it is left out.
  std::optional<Rect> Store(const Bitmap& bitmap);
  /// The top left corner of the lowest place, then the leftmost, where a picture of that size fits on the
  /// skyline; none when the page has no room for it.
  std::optional<std::pair<int, int>> FindPlace(int width, int height) const;
  /// Raises the skyline over a picture put there.
  void Take(int left, int top, int width, int height);
  void MakeRoom();
  /// From the top of the page down to the lowest glyph.
  int UsedHeight() const;
  void StartPage();
  /// Counts the glyph among those this frame found.
  Glyph Shown(Placed& placed);

  GraphicsDevice& device_;
  TextureSlot home_;
  std::weak_ptr<TexturePage> pageAtHome_;
  std::shared_ptr<TexturePage> page_;
  std::vector<Span> skyline_;
  std::unordered_map<std::uint64_t, Placed> glyphs_;
  std::uint64_t frame_ = 1;
  /// How many of the glyphs on the page this frame found.
  std::size_t shown_ = 0;
  /// Whether this frame leaves out what finds no room, and whether it has.
  bool mayLeaveOut_ = false;
  bool leftOut_ = false;
  Counts counts_;
  std::unordered_map<std::uint64_t, GlyphPicture> ahead_;
  /// Of the glyphs on the page, and of those on the pages before it that are not on it.
  std::unordered_map<std::uint64_t, Coverage> kept_;
  std::unordered_map<std::uint64_t, Coverage> keptBefore_;
};

}  // namespace simmer
