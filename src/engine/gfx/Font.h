#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/gfx/RichText.h"
#include "engine/gfx/TextLayout.h"

namespace simmer {

class ContentFiles;
class DrawList;
class GlyphAtlas;
class GlyphWorkers;
struct GlyphOrder;
struct ShadedPiece;
class GraphicsDevice;
class Typeface;
struct TextureSlot;

/// The game's font: measures and draws outlined rich text. Its file is opened on first use.
class Font {
 public:
  Font(const ContentFiles& files, GraphicsDevice& device, const TextureSlot& glyphSlot);
  ~Font();

  bool HasGlyph(char32_t code);
  /// A `wrapWidth` of 0 breaks only at line ends.
  TextLayout Layout(std::string_view text, const TextStyle& style, float wrapWidth);
  /// Aligns the text in `box`, which it may overflow. `toScreen` maps reference pixels to the screen.
  /// `settling` is how much larger the text will be once it comes to rest: the glyphs are rasterised for
  /// that size, so that text that pops in is rasterised once, and sharp where it stops.
  void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, const Affine& toScreen,
            Rect box, Color tint, float settling = 1);
  /// Told before each frame is drawn, and before it is drawn again: see GlyphAtlas::BeginFrame().
  void BeginFrame(bool mayDrawAgain = false);
  /// Whether the frame left out text for want of room, and is to be drawn again.
  bool DrawAgain() const;
  const GlyphAtlas& Glyphs() const { return *atlas_; }

 private:
  Typeface& Face();

  const ContentFiles& files_;
  std::unique_ptr<Typeface> typeface_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<GlyphWorkers> workers_;
  std::vector<GlyphOrder> orders_;
  std::vector<ShadedPiece> pieces_;
};

}  // namespace simmer
