#include "engine/gfx/Font.h"

#include <functional>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/GlyphWorkers.h"
#include "engine/gfx/Typeface.h"

namespace simmer {
namespace {

constexpr std::string_view kFontFile = "Font/GameFont.otf";
/// Text is magnified this far before it is rasterised at twice the size.
constexpr float kMostMagnification = 1.25f;

/// The screen's own scale times a power of two: text at rest is exact, and text that pops in or pulses
/// reuses the same glyphs.
float RasterScale(float scale, float screenScale) {
  const float doublings = std::ceil(std::log2(scale / screenScale / kMostMagnification));
  return screenScale * std::exp2(std::clamp(doublings, -1.f, 2.f));
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Alignment>
float Share(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

/// Draws the layers of one text.
class Pen {
 public:
  /// `firstMiss` is called before the first glyph that is not on the atlas's page yet.
  Pen(DrawList& list, GlyphAtlas& atlas, Typeface& typeface, const Affine& toScreen, float settling,
      std::function<void()> firstMiss, std::vector<ShadedPiece>& pieces)
      : list_(list),
        atlas_(atlas),
        typeface_(typeface),
        toScreen_(toScreen),
        firstMiss_(std::move(firstMiss)),
        pieces_(pieces) {
    const float scale = std::max(toScreen.x.Length(), toScreen.y.Length());
    rasterScale_ = RasterScale(scale * settling, list.PixelScale());
    constexpr float kTolerance = 1e-3f;
    snaps_ = Distance(toScreen.x, {rasterScale_, 0}) + Distance(toScreen.y, {0, rasterScale_}) < kTolerance;
  }

  /// The glyphs that Write() will find for these arguments, in the order it finds them.
  void Order(const TextLayout& layout, const TextStyle& style, Rect box, float outline, float drop,
             std::vector<GlyphOrder>& orders) const {
    ForEachShownLine(layout, style, box, outline, drop, [&](const TextLayout::Line& line, Vec2) {
      for (const TextLayout::Glyph& glyph : line.glyphs) {
        orders.push_back({glyph.code, glyph.size * rasterScale_, outline * rasterScale_});
      }
    });
  }

  /// `shade(glyph, height)` gives the colour at a height above the baseline, in ems.
  void Write(const TextLayout& layout, const TextStyle& style, Rect box, float outline, float drop,
             auto shade) {
    ForEachShownLine(layout, style, box, outline, drop, [&](const TextLayout::Line& line, Vec2 start) {
      // A line goes to the batcher whole, unless its glyphs come to lie on two pages.
      for (const TextLayout::Glyph& glyph : line.glyphs) {
        const auto [ems, uv] = atlas_.Find(typeface_, glyph.code, glyph.size * rasterScale_,
                                           outline * rasterScale_, &firstMiss_);
        if (ems == Rect{}) continue;
        if (piecesPage_ != atlas_.Page()) {
          Flush();
          piecesPage_ = atlas_.Page();
        }
        pieces_.push_back({At(start, {glyph.x, -drop}),
                           {ems.min * glyph.size, ems.max * glyph.size},
                           uv,
                           shade(glyph, ems.min.y),
                           shade(glyph, ems.max.y)});
      }
      Flush();
    });
  }

 private:
  void Flush() {
    list_.AddShaded(piecesPage_, pieces_);
    pieces_.clear();
  }

  /// Calls `visit(line, start)` for each line that a scroll view or the screen does not cut off: the others
  /// are neither rasterised nor drawn.
  void ForEachShownLine(const TextLayout& layout, const TextStyle& style, Rect box, float outline, float drop,
                        const auto& visit) const {
    const float top = box.max.y - (box.Size().y - layout.size.y) * Share(style.valign);
    for (const TextLayout::Line& line : layout.lines) {
      const Vec2 start{box.min.x + (box.Size().x - line.width) * Share(style.align), top - line.baseline};
      float reach = outline + std::abs(drop);
      for (const TextLayout::Glyph& glyph : line.glyphs) reach = std::max(reach, glyph.size + outline);
      const Rect extent{start - Vec2{reach, reach}, start + Vec2{line.width + reach, reach}};
      if (list_.IsVisible(toScreen_.Bounds(extent))) visit(line, start);
    }
  }

  /// Unscaled text sits on whole pixels. Its offsets are rounded apart, so a moving line keeps its spacing.
  Affine At(Vec2 lineStart, Vec2 offset) const {
    const Vec2 start = toScreen_ * lineStart;
    const Vec2 along = toScreen_.Vector(offset);
    return {toScreen_.x, toScreen_.y, snaps_ ? Rounded(start) + Rounded(along) : start + along};
  }

  DrawList& list_;
  GlyphAtlas& atlas_;
  Typeface& typeface_;
  Affine toScreen_;
  std::function<void()> firstMiss_;
  /// The glyphs of a line so far, and the page that they lie on.
  std::vector<ShadedPiece>& pieces_;
  std::shared_ptr<TexturePage> piecesPage_;
  float rasterScale_;
  bool snaps_;
};

Color FillColor(const TextStyle& style, const TextLayout::Glyph& glyph, float height) {
  if (glyph.color) return glyph.color->WithAlpha(glyph.color->a * style.color.a);
  if (!style.bottomColor) return style.color;
  return Lerp(*style.bottomColor, style.color,
              std::clamp(height / (2 * TextLayout::kMiddleHeight), 0.f, 1.f));
}

}  // namespace

Font::Font(const ContentFiles& files, GraphicsDevice& device, const TextureSlot& glyphSlot)
    : files_(files), atlas_(std::make_unique<GlyphAtlas>(device, glyphSlot)) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) { return Face().HasGlyph(code); }

TextLayout Font::Layout(std::string_view text, const TextStyle& style, float wrapWidth) {
  return LayOutText(text, style, wrapWidth, [this](char32_t code) { return Face().Advance(code); });
}

void Font::Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, const Affine& toScreen,
                Rect box, Color tint, float settling) {
  const Vec2 reach = layout.size + Vec2{style.size, style.size};
  if (tint.a <= 0 || !list.IsVisible(toScreen.Bounds({box.min - reach, box.max + reach}))) return;

  // A text that brings new glyphs has them all rasterised side by side, and then stored as one by one.
  const Pen* writing = nullptr;
  const auto rasteriseAhead = [&] {
    orders_.clear();
    if (style.shadow != 0) writing->Order(layout, style, box, style.outline, style.shadow, orders_);
    if (style.outline > 0) writing->Order(layout, style, box, style.outline, 0, orders_);
    writing->Order(layout, style, box, 0, 0, orders_);
    atlas_->RasteriseAhead(Face(), *workers_, orders_);
  };
  Pen pen(list, *atlas_, Face(), toScreen, settling, rasteriseAhead, pieces_);
  writing = &pen;

  // An outline shows through a fading fill, so it fades sooner.
  const float opacity = tint.a * style.color.a;
  const Color edge = style.outlineColor * tint.WithAlpha(opacity * opacity);
  const auto flat = [&](const TextLayout::Glyph&, float) { return edge; };
  if (style.shadow != 0) pen.Write(layout, style, box, style.outline, style.shadow, flat);
  if (style.outline > 0) pen.Write(layout, style, box, style.outline, 0, flat);
  pen.Write(layout, style, box, 0, 0, [&](const TextLayout::Glyph& glyph, float height) {
    return FillColor(style, glyph, height) * tint;
  });
}

void Font::BeginFrame(bool mayDrawAgain) { atlas_->BeginFrame(mayDrawAgain); }

bool Font::DrawAgain() const { return atlas_->DrawAgain(); }

Typeface& Font::Face() {
  if (!typeface_) {
    auto bytes = files_.TryRead(kFontFile);
    if (!bytes) throw EngineError("missing content file {}", kFontFile);
    const auto file = std::make_shared<const std::string>(std::move(*bytes));
    typeface_ = std::make_unique<Typeface>(file);
    workers_ = std::make_unique<GlyphWorkers>(file);
  }
  return *typeface_;
}

}  // namespace simmer
